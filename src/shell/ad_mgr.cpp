/*
 * Loads a banner and an interstitial at the start, and from then on reacts to the notices of the
 * two networks. A full-screen ad is shown only when showInterstitial finds the stored time old
 * enough; the notice that it has ended brings back the banner, resumes the game and, for an
 * interstitial, loads the next one. The stored time outlives the run, so a restart does not
 * shorten the wait.
 */
#include "shell/ad_mgr.hpp"

#include <fmt/core.h>

#include "platform/log.hpp"
#include "shell/app_pause.hpp"

namespace gelatrix {

AdMgr::AdMgr(Platform& platform, const MobileServices& services, Os os, AdSettings given)
    : stage(platform.stage),
      host(platform.host),
      ads(services.ads),
      videos(services.videos),
      os(os),
      settings(std::move(given)),
      store(platform.stores.open("gameProject")) {
    trace(fmt::format("zimaTag ads: isShow {}, isTest {}, timeWait {}", settings.isShow, settings.isTest,
                      settings.timeWait));
    // This has to come before the loads below, which read these ids. Empty ids are replaced as
    // well.
    if (settings.isTest) {
        settings.ids.banner = ads.testUnit(AdKind::Banner, os);
        settings.ids.interstitial = ads.testUnit(AdKind::Interstitial, os);
    }

    ads.setUp(settings.ids.application);
    // The listeners are connected before anything is loaded, so that no early notice is missed.
    adNotices = ads.notices.connect([this](AdKind kind, AdNotice notice) {
        if (notice == AdNotice::LeftApplication) trace("zimaTag an ad left the application");
        kind == AdKind::Banner ? onBannerNotice(notice) : onInterstitialNotice(notice);
    });
    if (videos.isSupported() && !settings.ids.videoGame.empty()) {
        videos.setUp(settings.ids.videoGame);
        videoNotices = videos.notices.connect([this](VideoNotice notice) { onVideoNotice(notice); });
    }
    loadBanner();
    loadInterstitial();
}

void AdMgr::loadBanner() {
    if (settings.isShow && !settings.ids.banner.empty()) ads.load(AdKind::Banner, settings.ids.banner);
}

void AdMgr::loadInterstitial() {
    // Unlike the banner, this loads whatever isShow says; showInterstitial asks for isShow later.
    if (!settings.ids.interstitial.empty()) ads.load(AdKind::Interstitial, settings.ids.interstitial);
}

void AdMgr::setBannerPosition() {
    constexpr Rect BANNER = AdNetwork::BANNER_SIZE;

    // The banner gets a strip of the window to itself, so that it covers neither the maze nor a touch key.
    stage.reserveStrips(settings.isTop ? BANNER.height : 0, settings.isTop ? 0 : BANNER.height);
    const Rect& window = stage.visibleArea();
    // In a window 640 wide from x = 0, an offset of 0 puts the banner at 160, and 0.5 adds 160,
    // which brings it flush with the right edge.
    ads.moveBanner({window.x + (window.width - BANNER.width) / 2 + settings.offsetBanner * BANNER.width,
                    settings.isTop ? window.y : window.bottom() - BANNER.height});
}

void AdMgr::showInterstitial() {
    const auto timeShow = store.get<double>("timeShow");
    if (!timeShow) {
        // With no time on record, the first call only starts the clock and shows nothing.
        storeTime();
    } else if (settings.isShow && std::floor(secondsNow() - *timeShow) > settings.timeWait) {
        showFullScreenAd();
    }
}

void AdMgr::showFullScreenAd() {
    const bool hasVideo = videos.isReady();
    // The time is not stored here, so the next break tries again without a new wait.
    if (!hasVideo && !ads.isInterstitialLoaded()) return loadInterstitial();

    // On Android the ad takes the focus, which stops the game by itself.
    if (os.isIos) stage.dispatchEvent(STOP_GAME);
    ads.setBannerVisible(false);
    hasVideo ? videos.show() : ads.showInterstitial();
    storeTime();
}

void AdMgr::returnFromAd() {
    ads.setBannerVisible(true);
    stage.dispatchEvent(RESUME_GAME);
}

double AdMgr::secondsNow() const {
    // Wall-clock time is used because the stored value is compared with the clock of a later run.
    return std::chrono::duration<double>(host.wallClock().time_since_epoch()).count();
}

void AdMgr::storeTime() {
    store.set("timeShow", secondsNow());
    store.flush();
}

void AdMgr::onBannerNotice(AdNotice notice) {
    if (notice == AdNotice::Loaded) {
        trace("zimaTag the banner has loaded");
        setBannerPosition();
        // The strip is reserved only once a banner has loaded, so the window's size does not
        // matter before that.
        windowResized = stage.resized.connect([this] { setBannerPosition(); });
    } else if (notice == AdNotice::Failed && !std::exchange(bannerLoaded, true)) {
        loadBanner();
    }
}

void AdMgr::onInterstitialNotice(AdNotice notice) {
    if (notice == AdNotice::Opened) {
        ads.setBannerVisible(false);
    } else if (notice == AdNotice::Closed) {
        returnFromAd();
        loadInterstitial();
    } else if (notice == AdNotice::Failed && !std::exchange(interLoaded, true)) {
        loadInterstitial();
    }
}

// However a video ends, the game goes on.
void AdMgr::onVideoNotice(VideoNotice notice) {
    notice == VideoNotice::Started ? ads.setBannerVisible(false) : returnFromAd();
}

}  // namespace gelatrix
