#include <gmock/gmock.h>

#include "driver/driver.hpp"
#include "game/brimora_game.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int TRANSITION_FRAMES = 50;

// Lets the game start, and then goes straight to a screen.
void startOn(Driver& game, std::string_view screen) {
    game.run("until screen title_screen 60");
    game.wait(TRANSITION_FRAMES);
    BrimoraGame::showScreen(screen);
    game.wait(30);
}

TEST(Title, AClickPlaysTheSignOnceAndLeadsToTheMenu) {
    Driver game;
    startOn(game, "title_screen");
    int frame = 1;
    std::vector<std::pair<int, std::string>> heard;
    const auto hear = [&](std::string_view sound) { heard.emplace_back(frame, sound); };
    const Listener hits = BrimoraGame::effects().effectStarted.connect(hear);
    const Listener popup = BrimoraGame::sound_manager().effectStarted.connect(hear);

    while (game.field("screen") == "title_screen" && frame++ < 60) {
        game.click(Point{20, 300});
        game.wait();
    }

    EXPECT_EQ(game.field("screen"), "main_menu");
    EXPECT_THAT(heard,
                ElementsAre(Pair(4, "bullet2"), Pair(13, "bullet1"), Pair(23, "bullet2"), Pair(40, "menupopup")));
}

TEST(Title, WaitsForAClickWhileItsCloudsDriftRound) {
    Driver game;
    startOn(game, "title_screen");
    const Clip& clouds = BrimoraGame::timeline().child("title_screen").child("clouds");
    const double start = clouds.x;
    game.wait(4);
    EXPECT_EQ(clouds.x, start + 1);
    game.wait(550 * 4);
    ASSERT_EQ(game.field("screen"), "title_screen");
    EXPECT_EQ(clouds.x, start + 1);
}

TEST(Navigation, EachButtonLeadsToItsScreen) {
    const struct {
        const char* from;
        const char* button;
        const char* to;
    } routes[] = {
        {"main_menu", "PlayButton", "player_select"},
        {"main_menu", "HelpButton", "help"},
        {"main_menu", "ScoresButton", "view_scores"},
        {"help", "back_to_title_button_big", "title_screen"},
        {"credits", "back_to_title_button_big", "title_screen"},
        {"congrats", "back_to_title_button_big", "title_screen"},
    };
    for (const auto& [from, button, to] : routes) {
        Driver game;
        startOn(game, from);
        game.click(button);
        game.wait(TRANSITION_FRAMES);
        EXPECT_EQ(game.field("screen"), to) << button << " on " << from;
    }
}

TEST(Navigation, BackLeadsToTheTitleExceptFromLevelSelect) {
    for (const auto& [from, to] : {std::pair{"level_select", "player_select"}, {"player_select", "title_screen"}}) {
        Driver game;
        startOn(game, from);
        game.platform().art.create("BackButton")->onPointer(PointerEvent::Press);
        game.wait(TRANSITION_FRAMES);
        EXPECT_EQ(game.field("screen"), to);
    }
}

TEST(Instructions, TurnBothWaysAndStartAfresh) {
    Driver game;
    startOn(game, "main_menu");
    int announced = 0;
    const Listener listener = game.stage().addEventListener("help", [&] { ++announced; });
    const auto expectPage = [&](int page) {
        game.wait(3);
        EXPECT_EQ(game.findVisible("Instructions")->asClip()->currentFrame(), page);
        EXPECT_EQ(game.findVisible("forward") != nullptr, page < 5) << page;
        EXPECT_EQ(game.findVisible("back") != nullptr, page > 1) << page;
    };

    BrimoraGame::showScreen("help");
    expectPage(1);
    for (int page = 2; page <= 5; ++page) {
        game.click("forward");
        expectPage(page);
    }
    game.click("back");
    expectPage(4);
    EXPECT_EQ(announced, 6);

    BrimoraGame::showScreen("main_menu");
    BrimoraGame::showScreen("help");
    expectPage(1);
}

TEST(Logos, OnlyOneWithAnAddressIsALink) {
    Settings settings;
    settings.portalUrl = "https://portal.example/";
    Driver game(settings);
    startOn(game, "main_menu");
    for (const auto& [logo, isLink] : {std::pair{"BrimoraLink", false}, {"Lumnetsmalllogo_71", true}}) {
        game.stage().movePointer(game.locate(logo));
        EXPECT_EQ(game.stage().showsHandCursor(), isLink) << logo;
        game.click(logo);
    }
    EXPECT_THAT(game.host.openedPages, ElementsAre(settings.portalUrl));
}

}  // namespace
}  // namespace gelatrix
