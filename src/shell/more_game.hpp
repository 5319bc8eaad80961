#pragma once

#include "platform/platform.hpp"
#include "shell/overlay.hpp"
#include "shell/remote_config.hpp"

namespace gelatrix {

// The row of icons that advertise other games. An icon steps aside while the overlay needs its place.
class MoreGame final : public Container {
public:
    static constexpr int MOST_ICONS = 16;

    MoreGame(Platform& platform, const ShellSettings& settings, Overlay& overlay);

    // Returns false if the document lacks an entry that it needs; the icons made before that one stay.
    bool makeIcons(const RemoteConfig& config);

private:
    void keepClear();

    Platform& platform;
    const ShellSettings& settings;
    Overlay& overlay;
    Listener overlayChanged;
};

}  // namespace gelatrix
