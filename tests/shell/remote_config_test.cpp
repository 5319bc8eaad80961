/*
 * Runs the shell on a local server's JSON document and checks what follows: the alert that retires
 * a version, the banner, and the icons that lead to store pages. Tests edit `document` or
 * `settings` and call start(), which replaces the last run, serves the document as it stands and
 * waits for the replies. Runs within a test share a save folder, so what one stores shapes the
 * next.
 */
#include "shell_rig.hpp"

#include "platform/log.hpp"

namespace gelatrix {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Configuration = ShellTest;

TEST_F(Configuration, RetiresThisVersionAlsoOfflineUntilADocumentRevivesIt) {
    EXPECT_THAT(start().host.alerts, IsEmpty());

    // An ID other than the settings' "this" retires the version. Its &, =, space and # would break
    // a query string, so the opened page must carry them as %26, %3D, %20 and %23.
    document["bundleID"] = "new&id=x #";
    EXPECT_THAT(start().host.alerts, SizeIs(1));
    EXPECT_THAT(start().host.alerts, SizeIs(1)) << "the stored flag and the document raise one alert between them";

    const std::string address = std::exchange(settings.urlJsonAndroid, "");
    // launch() does not wait for replies, so this alert comes from what the earlier runs saved.
    ASSERT_THAT(launch().host.alerts, SizeIs(1));
    run->settle();
    run->host.alerts[0].onClose();
    EXPECT_THAT(run->host.openedPages, ElementsAre("https://store.test/store/apps/details?id=new%26id%3Dx%20%23"));
    EXPECT_TRUE(run->host.isQuitting());

    settings.urlJsonAndroid = address;
    document["bundleID"] = "this";
    // The stored flag speaks before the document arrives, so the reviving run still alerts and
    // only the next one is quiet.
    EXPECT_THAT(start().host.alerts, SizeIs(1));
    EXPECT_THAT(start().host.alerts, IsEmpty());
}

TEST_F(Configuration, IsHandledAsFarAsItIsWhole) {
    struct Case {
        const char* change;  // to a document that retires this version and shows a banner
        bool retires;
        bool showsBanner;
    };
    const Case cases[]{
        {R"({"bundleID": null})", true, true},
        {R"({"ads": null})", true, false},
        {R"({"ads": {"isShow": "TRUE"}})", true, false},
        {R"({"iconConfig": null})", false, false},
        {R"({"iconConfig": {"iconCount": "1"}})", false, false},
        {R"({"iconConfig": {"iconCount": "1"}, "featured": {}})", true, true},
        {R"({"iconConfig": {"iconCount": "2"}, "featured": {}, "moreGames": []})", false, false},
        {R"([1, 2])", false, false},
        {R"("{ not JSON")", false, false},
    };
    document["bundleID"] = "other";
    const json whole = document;
    for (const auto& [change, retires, showsBanner] : cases) {
        run.reset();
        // A retirement saved by the last case would raise an alert in this one.
        std::filesystem::remove(folder.path / "soundMgr.json");
        document = whole;
        // A merge patch deletes a key that is set to null and merges objects, but an array or a
        // string replaces the whole document; launch() then serves the string raw.
        document.merge_patch(json::parse(change));
        EXPECT_EQ(start("android").host.alerts.size(), retires ? 1 : 0) << change;
        EXPECT_EQ(run->find("TestBanner") != nullptr, showsBanner) << change;
    }
}

TEST_F(Configuration, HasAnAddressOfItsOwnOnIos) {
    document["bundleID"] = "other";
    settings.urlJsonIOS = origin + "/missing";
    // iOS goes first, because a retirement stored by the Android run would alert here too.
    EXPECT_THAT(start("ios").host.alerts, IsEmpty());
    EXPECT_THAT(start("android").host.alerts, SizeIs(1));
}

TEST_F(Configuration, ReachesTheTraceWithItsControlBytesWrittenOut) {
    // The literal is split because a hex escape takes in every hex digit that follows, here the 2.
    // In UTF-8 \xC2\x9B is a control character while £ is \xC2\xA3, so the lead byte alone cannot
    // decide what is escaped.
    document["bundleID"] =
        "\x1b[2J\x1b]0;x\x07\r\nnext \xC2\x9B"
        "2J £";
    setVerbose(true);
    testing::internal::CaptureStderr();
    start();
    const std::string said = testing::internal::GetCapturedStderr();
    setVerbose(false);
    EXPECT_THAT(said, testing::HasSubstr(R"(live version is \x1b[2J\x1b]0;x\x07\x0d\x0anext \xc2\x9b2J £)"));
    EXPECT_FALSE(
        std::ranges::any_of(said, [](char c) { return c != '\n' && std::iscntrl(static_cast<unsigned char>(c)); }));
}

struct Icons : ShellTest {
    Icons() {
        document["iconConfig"] = {
            {"iconCount", "3"}, {"iconWidth", "64px"}, {"startX", "-150"}, {"startY", " 20"}, {"iconOffesetX", "200"}};
        document["featured"] = {{"icon", origin + "/icon.png"}, {"name", "Star"}, {"bundleID", "a/b"}};
        document["moreGames"] = {{{"icon", "file:///etc/passwd"}, {"bundleID", "zero"}},
                                 {{"icon", origin + "/config"}, {"bundleID", "one"}}};
    }

    const Container::Children& icons() const { return run->find("-1")->parent()->children(); }
};

TEST_F(Icons, ShowTheirImagesAndOpenTheirStorePages) {
    start();
    ASSERT_THAT(icons(), SizeIs(3));
    Canvas canvas;
    canvas.update(run->stage);
    // The icon starts at x = -150 and is 64 wide, so 58 lies inside it and 66 beyond.
    EXPECT_EQ(canvas.picture().pixelAt({-150 + 58, 20 + 58}), 0xFFFF0000);
    EXPECT_NE(canvas.picture().pixelAt({-150 + 66, 20 + 58}), 0xFFFF0000);

    run->click({-120, 50});
    // Steps of 200 put the third icon at x = -150 + 400 = 250. It ends at y = 20 + 64 = 84, so y =
    // 95 hits the caption below it.
    run->click({280, 95});  // an icon whose image failed still has its caption
    const std::string page = "https://store.test/store/apps/details?id=";
    EXPECT_THAT(run->host.openedPages, ElementsAre(page + "a%2Fb", page + (icons()[2]->name == "0" ? "zero" : "one")));
}

TEST_F(Icons, StepAsideForTheMazeAndTheTouchKeys) {
    const auto shown = [&] { return std::ranges::count(icons(), true, [](auto& icon) { return icon->visible; }); };
    start().send({"Main_Game_Loaded"});
    EXPECT_EQ(shown(), 1);
    run->send({"End_Game"});
    EXPECT_EQ(shown(), 3);

    document["iconConfig"]["startY"] = "350";
    start().send({"Main_Game_Loaded"});
    EXPECT_EQ(run->stage.objectUnderPoint(run->at("leftButton"))->name, "leftButton");
}

TEST_F(Icons, AreCappedInNumberAndSize) {
    // Twenty nines exceed even an unsigned 64-bit integer, so the limits must hold for numbers
    // that do not fit.
    for (const char* key : {"iconCount", "iconWidth", "iconOffesetX"})
        document["iconConfig"][key] = "99999999999999999999";
    start();
    EXPECT_THAT(icons(), SizeIs(MoreGame::MOST_ICONS));
    EXPECT_LT(icons()[0]->width(), GAME_VIEW.width);
    EXPECT_FALSE(Canvas().update(run->stage).empty());
}

}  // namespace
}  // namespace gelatrix
