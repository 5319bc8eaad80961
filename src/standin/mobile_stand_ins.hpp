#pragma once

#include "platform/platform.hpp"
#include "shell/mobile_services.hpp"

namespace gelatrix {

// Serves plainly marked test ads on the stage. A unit whose id begins with "fail" never loads.
class StandInAdNetwork final : public AdNetwork {
public:
    explicit StandInAdNetwork(Platform& platform) : platform(platform) {}

    void setUp(const std::string& applicationId) override;
    std::string testUnit(AdKind kind, Os os) const override;
    void load(AdKind kind, const std::string& unit) override;
    void moveBanner(Point topLeft) override { banner->moveTo(topLeft); }
    void setBannerVisible(bool visible) override { banner->visible = visible; }
    bool isInterstitialLoaded() const override { return interstitialLoaded; }
    void showInterstitial() override;

private:
    Platform& platform;
    std::shared_ptr<DisplayObject> banner;  // made by setUp, and on the stage once it has loaded
    bool interstitialLoaded = false;
    std::map<AdKind, Listener> loading;
};

// Plays a short test video, which can be skipped. For a game whose id begins with "fail", it breaks off at once.
class StandInVideoAds final : public VideoAds {
public:
    explicit StandInVideoAds(Platform& platform) : platform(platform) {}

    bool isSupported() const override { return true; }
    void setUp(const std::string& gameId) override;
    bool isReady() const override { return ready; }
    void show() override;

private:
    void loadNext();
    void end(VideoNotice how);

    Platform& platform;
    bool failing = false;
    bool ready = false;
    Listener pending;
};

// Sends nothing anywhere.
class StandInAnalytics final : public Analytics {
public:
    void initialise() override;
};

// A stand-in for each of a phone's services.
struct MobileStandIns {
    explicit MobileStandIns(Platform& platform) : ads(platform), videos(platform) {}

    MobileServices services() { return {ads, videos, analytics}; }

    StandInAdNetwork ads;
    StandInVideoAds videos;
    StandInAnalytics analytics;
};

}  // namespace gelatrix
