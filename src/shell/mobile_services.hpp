#pragma once

#include "platform/display/geometry.hpp"
#include "platform/signal.hpp"
#include "shell/shell_settings.hpp"

namespace gelatrix {

enum class AdKind { Banner, Interstitial };
enum class AdNotice { Loaded, Failed, Opened, Closed, LeftApplication };
enum class VideoNotice { Started, Completed, Skipped, Failed };

// The network that serves banners and interstitials. Its notices come between frames, even while none run.
class AdNetwork {
public:
    static constexpr Rect BANNER_SIZE{0, 0, 320, 50};

    virtual ~AdNetwork() = default;

    Signal<AdKind, AdNotice> notices;

    virtual void setUp(const std::string& applicationId) = 0;
    // The unit that the network publishes for trying ads out.
    virtual std::string testUnit(AdKind kind, Os os) const = 0;
    // A banner shows as soon as it has loaded, unless it has been hidden.
    virtual void load(AdKind kind, const std::string& unit) = 0;

    virtual void moveBanner(Point topLeft) = 0;
    virtual void setBannerVisible(bool visible) = 0;

    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
};

// The network that serves video ads, which it loads by itself.
class VideoAds {
public:
    virtual ~VideoAds() = default;

    Signal<VideoNotice> notices;

    virtual bool isSupported() const = 0;
    virtual void setUp(const std::string& gameId) = 0;
    virtual bool isReady() const = 0;
    virtual void show() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void initialise() = 0;
};

// What a phone offers the shell. On a desktop it calls none of them.
struct MobileServices {
    AdNetwork& ads;
    VideoAds& videos;
    Analytics& analytics;
};

}  // namespace gelatrix
