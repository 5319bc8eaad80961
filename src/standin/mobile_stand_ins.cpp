/*
 * Imitates a phone's ad, video and analytics services with timers and panels on the stage. Loads
 * finish after a fixed delay and results reach the shell as notices. Ids chosen by the caller
 * decide which requests fail, so both outcomes can be tried.
 */
#include "standin/mobile_stand_ins.hpp"

#include <fmt/core.h>

#include "game/click_button.hpp"
#include "platform/log.hpp"
#include "standin/ad_panel.hpp"

namespace gelatrix {
namespace {

constexpr std::chrono::milliseconds LOAD_TIME{200};

// Case matters: "fail-1" fails, while "Fail-1" and "test-banner-ios" load.
bool asksToFail(std::string_view id) {
    return id.starts_with("fail");
}

}  // namespace

void StandInAdNetwork::setUp(const std::string& applicationId) {
    trace("test ads set up for " + applicationId);
    banner = platform.art.make<ClickButton>("TestBanner",
                                            [this] { notices.emit(AdKind::Banner, AdNotice::LeftApplication); });
}

std::string StandInAdNetwork::testUnit(AdKind kind, Os os) const {
    return fmt::format("test-{}-{}", kind == AdKind::Banner ? "banner" : "interstitial", os.isIos ? "ios" : "android");
}

void StandInAdNetwork::load(AdKind kind, const std::string& unit) {
    trace("test ad requested for " + unit);
    // One timer is held for each kind, so a banner and an interstitial can load side by side. The
    // unit is judged now, and only the answer is kept for later.
    loading[kind] = platform.stage.after(LOAD_TIME, [this, kind, fails = asksToFail(unit)] {
        if (fails) return notices.emit(kind, AdNotice::Failed);
        if (kind == AdKind::Banner) {
            // The banner is made in setUp, which must therefore come before any load.
            platform.stage.addChild(banner);
        } else {
            interstitialLoaded = true;
        }
        notices.emit(kind, AdNotice::Loaded);
    });
}

void StandInAdNetwork::showInterstitial() {
    interstitialLoaded = false;
    platform.stage.addChild(std::make_shared<AdPanel>(
        platform.art, "TestInterstitial", [this](bool) { notices.emit(AdKind::Interstitial, AdNotice::Closed); }));
    notices.emit(AdKind::Interstitial, AdNotice::Opened);
}

void StandInVideoAds::setUp(const std::string& gameId) {
    trace("test videos set up for " + gameId);
    failing = asksToFail(gameId);
    loadNext();
}

void StandInVideoAds::loadNext() {
    // A failing game becomes ready too; its failure appears only when a video is shown.
    pending = platform.stage.after(LOAD_TIME, [this] { ready = true; });
}

void StandInVideoAds::show() {
    ready = false;
    if (failing) {
        pending = platform.stage.after(LOAD_TIME, [this] { end(VideoNotice::Failed); });
        return;
    }
    platform.stage.addChild(std::make_shared<AdPanel>(platform.art, "TestVideo", [this](bool watched) {
        end(watched ? VideoNotice::Completed : VideoNotice::Skipped);
    }));
    notices.emit(VideoNotice::Started);
}

void StandInVideoAds::end(VideoNotice how) {
    // The next load begins before the notice goes out, but a listener still finds no video ready
    // until the delay has passed.
    loadNext();
    notices.emit(how);
}

void StandInAnalytics::initialise() {
    trace("test analytics initialised");
}

}  // namespace gelatrix
