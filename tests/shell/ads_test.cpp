/*
 * Checks when full-screen ads and the banner appear, and that the game stands still while an ad is
 * up. endGameAfter() moves the clock and sends the events that end a game, which is when an ad may
 * show; closePanel() ends it. The fixture's document and settings are changed before a launch,
 * because each run reads them as it starts.
 */
#include "shell_rig.hpp"

namespace gelatrix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Ads : ShellTest {
    // Lets time pass, and ends a game.
    void endGameAfter(std::chrono::seconds time) {
        // Moves the host's clock instead of stepping frames, so hours pass at once.
        run->host.startTime += time;
        run->send({"End_Game", "Back_To_Start"});
    }

    bool showsPanel() const { return run->find("TestAdClose"); }
    // A held game is one whose stage has a frame rate of 0.
    bool isRunning() const { return run->stage.frameRate > 0; }
    void closePanel() { run->click(run->at("TestAdClose")); }
};

TEST_F(Ads, KeepTheirPaceAcrossRuns) {
    start("android");
    endGameAfter(0s);
    EXPECT_FALSE(showsPanel()) << "the first check only starts the clock";
    // Exactly 120 seconds is still too soon; the one second added next brings the ad.
    endGameAfter(120s);
    EXPECT_FALSE(showsPanel());
    endGameAfter(1s);
    EXPECT_TRUE(showsPanel());
    const auto shownAt = run->host.wallClock();

    // Times since the first ad, and an ad shown in one run counts in the next. 100 is under the
    // limit and 122 is over it; 200 is just 78 after the ad at 122, so nothing shows; a month
    // later one is due again.
    const std::pair<std::chrono::seconds, bool> laterRuns[]{
        {100s, false}, {122s, true}, {200s, false}, {30 * 24h, true}};
    for (const auto& [later, showsAd] : laterRuns) {
        start("android").host.startTime = shownAt;
        endGameAfter(later);
        EXPECT_EQ(showsPanel(), showsAd) << later.count() << " s later";
    }
}

TEST_F(Ads, HoldTheGameUntilTheyAreOverHoweverTheyEnd) {
    struct Case {
        const char* videoId;
        const char* panel;
        int framesWatched;
    };
    // A video is closed both after a single frame and after 200, as either way must give the game
    // back.
    const Case cases[]{{"", "TestInterstitial", 1}, {"v", "TestVideo", 1}, {"v", "TestVideo", 200}};
    for (const char* system : {"android", "ios"}) {
        for (const auto& [videoId, panel, framesWatched] : cases) {
            SCOPED_TRACE(testing::Message() << system << ' ' << panel << ' ' << framesWatched);
            // The old run ends before its file is removed, so that the next case starts with
            // nothing left by this one.
            run.reset();
            std::filesystem::remove(folder.path / "gameProject.json");
            document["ads"]["unityAdsID"] = videoId;
            start(system);
            endGameAfter(0s);
            // A second round shows that closing an ad leaves the next one ready once things have
            // settled.
            for (int ad = 0; ad < 2; ++ad) {
                endGameAfter(1h);
                // Getting the focus back normally sets a stopped game going, but not while an ad
                // is up.
                run->stage.activated.emit();
                run->step(framesWatched);
                ASSERT_TRUE(run->find(panel));
                EXPECT_FALSE(isRunning() || run->find("TestBanner"));
                closePanel();
                EXPECT_TRUE(isRunning() && run->find("TestBanner") && !showsPanel());
                run->settle();
            }
        }
    }
}

TEST_F(Ads, ResumeTheGameAfterAVideoThatFails) {
    document["ads"]["unityAdsID"] = "failing";
    start("ios");
    endGameAfter(0s);
    endGameAfter(1h);
    EXPECT_FALSE(isRunning());
    // Nobody closes anything here: the failure itself, which arrives while the run settles, must
    // set the game going.
    run->settle();
    EXPECT_TRUE(isRunning() && run->find("TestBanner"));
}

TEST_F(Ads, NeverShowOnADesktopOrUnlessTheDocumentSaysSo) {
    const auto showsAny = [&](const char* system) {
        launch(system).send({"End_Game"});
        run->settle();
        endGameAfter(0s);
        endGameAfter(1h);
        return showsPanel() || run->find("TestBanner");
    };
    EXPECT_FALSE(showsAny("desktop"));
    // The word "yes" does not count as leave to show ads.
    document["ads"]["isShow"] = "yes";
    EXPECT_FALSE(showsAny("android"));

    settings.urlJsonAndroid = origin + "/missing";
    EXPECT_FALSE(showsAny("android"));
    // The ads did load, so it is the missing leave and not a lack of ads that kept them away.
    EXPECT_TRUE(run->mobile.ads.isInterstitialLoaded() && run->mobile.videos.isReady());
}

TEST_F(Ads, AreAskedForOnceMoreAfterAFailure) {
    document["ads"].update({{"bannerID", "failing"}, {"interID", "failing"}});
    std::map<AdKind, int> failures;
    // Connected before the run settles, so the first failures are heard. It counts every notice
    // whatever its sort, which gives the failures only because neither unit ever loads.
    const Listener counter =
        launch("android").mobile.ads.notices.connect([&](AdKind kind, AdNotice) { ++failures[kind]; });
    run->settle();
    // Two for each kind: the first request and one retry, then no more.
    EXPECT_THAT(failures, ElementsAre(std::pair(AdKind::Banner, 2), std::pair(AdKind::Interstitial, 2)));

    endGameAfter(0s);
    endGameAfter(1h);
    run->settle();
    EXPECT_EQ(failures[AdKind::Interstitial], 3) << "a check that finds none loaded asks for one";

    document["ads"]["isTest"] = "true";
    EXPECT_TRUE(start("android").find("TestBanner")) << "the test units replace the document's";
}

TEST_F(Ads, GiveTheBannerAStripOfItsOwn) {
    document["ads"]["offsetBanner"] = "-0.25";
    for (const bool top : {false, true}) {
        document["ads"]["isTop"] = top ? "true" : "false";
        Stage& stage = start("android").stage;
        for (const Rect& window : {WIDE_STAGE, frameStage(550, 780)}) {
            stage.setVisibleArea(window);
            // 115 centres the 320 wide banner in a width of 550, and the offset moves it by -0.25
            // * 320 = -80, to x = 35. It lies just outside the window's area, 50 above its top or
            // directly below its bottom.
            EXPECT_EQ(run->areaOf("TestBanner"), (Rect{115 - 80, top ? window.y - 50 : window.bottom(), 320, 50}));
            EXPECT_TRUE(stage.visibleArea().contains(run->areaOf("TestBanner")));
            // The stage shows more to make room for the strip, but must keep the window's shape.
            EXPECT_NEAR(stage.visibleArea().width / stage.visibleArea().height, window.width / window.height, 0.005);
        }
    }
}

}  // namespace
}  // namespace gelatrix
