#pragma once

#include <string>
#include <string_view>

#include "platform/net/url.hpp"

namespace gelatrix {

// The system that the program runs on.
struct Os {
    bool isAndroid = false;
    bool isIos = false;

    static Os named(std::string_view name) { return {name == "android", name == "ios"}; }
    bool isMobile() const { return isAndroid || isIos; }
};

// What the ad services know this game by. An empty id switches that kind of ad off.
struct AdIds {
    std::string videoGame;
    std::string application;
    std::string banner;
    std::string interstitial;
};

struct ShellSettings {
    std::string urlJsonAndroid;  // the remote configuration of every system but iOS
    std::string urlJsonIOS;      // the same as the other if it is empty
    std::string applicationId = "org.gelatrix.gelatrix3";
    std::string storeHost = "https://play.google.com";
    AdIds builtInAdIds{"gelatrix-videos", "gelatrix", "gelatrix-banner", "gelatrix-interstitial"};

    const std::string& configAddress(Os os) const {
        return os.isIos && !urlJsonIOS.empty() ? urlJsonIOS : urlJsonAndroid;
    }
    std::string storePage(std::string_view bundleID) const {
        return storeHost + "/store/apps/details?id=" + percentEncode(bundleID);
    }
};

}  // namespace gelatrix
