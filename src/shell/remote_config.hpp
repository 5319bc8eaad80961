#pragma once

#include <optional>
#include <vector>

#include "shell/shell_settings.hpp"

namespace gelatrix {

struct AdSettings {
    AdIds ids;
    bool isTest = false;
    bool isShow = false;
    int timeWait = 0;         // seconds between full-screen ads
    double offsetBanner = 0;  // in banner widths, from the middle
    bool isTop = false;
};

struct IconLayout {
    int iconCount = 0;
    int iconWidth = 0;
    int startX = 0;
    int startY = 0;
    int iconOffesetX = 0;
    int iconOffesetY = 0;
};

struct PromotedGame {
    std::string icon;  // the address of its image
    std::string name;
    std::string bundleID;
};

// The document that the shell reads from the web at every start.
struct RemoteConfig {
    std::string bundleID;  // of the live version
    std::optional<AdSettings> ads;
    std::optional<IconLayout> iconConfig;
    std::optional<PromotedGame> featured;
    std::vector<PromotedGame> moreGames;

    // None if it is not JSON. A value that is missing or unreadable is empty, 0 or off.
    static std::optional<RemoteConfig> parse(std::string_view json);
};

}  // namespace gelatrix
