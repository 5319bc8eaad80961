#pragma once

#include "platform/platform.hpp"
#include "shell/mobile_services.hpp"
#include "shell/remote_config.hpp"

namespace gelatrix {

// Shows the banner and, between games, full-screen ads, at a pace that holds from one run to the next.
class AdMgr {
public:
    AdMgr(Platform& platform, const MobileServices& services, Os os, AdSettings given);

    // Shows a video, or failing that an interstitial, if the last one was long enough ago.
    void showInterstitial();

private:
    void loadBanner();
    void loadInterstitial();
    void setBannerPosition();

    void showFullScreenAd();
    void returnFromAd();
    double secondsNow() const;
    void storeTime();

    void onBannerNotice(AdNotice notice);
    void onInterstitialNotice(AdNotice notice);
    void onVideoNotice(VideoNotice notice);

    Stage& stage;
    Host& host;
    AdNetwork& ads;
    VideoAds& videos;
    const Os os;
    AdSettings settings;
    Store store;

    // Each kind of ad is asked for once more after a failure, once in a run: these say that it has been.
    bool bannerLoaded = false;
    bool interLoaded = false;

    Listener adNotices;
    Listener videoNotices;
    Listener windowResized;
};

}  // namespace gelatrix
