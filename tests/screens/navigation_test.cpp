/*
 * Walks through the menu screens as a player would and checks where each click leads. Each test
 * builds its own MenuDriver, goes to a screen through show() or starts at the title, then clicks
 * by button name or by position and lets frames pass before it looks. Sounds, recorded events and
 * opened pages serve as evidence beside the screen's name.
 */
#include <gmock/gmock.h>

#include "support/menu_driver.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Goes straight to a screen, and lets its buttons come in.
void show(MenuDriver& game, std::string_view screen) {
    BrimoraGame::showScreen(screen);
    game.wait(30);
}

TEST(Title, AClickPlaysTheSignOnceAndLeadsToTheMenu) {
    MenuDriver game;
    int frame = 1;
    std::vector<std::pair<int, std::string>> heard;
    const auto hear = [&](std::string_view sound) { heard.emplace_back(frame, sound); };
    const Listener hits = BrimoraGame::effects().effectStarted.connect(hear);
    const Listener popup = BrimoraGame::sound_manager().effectStarted.connect(hear);

    // Clicks in every pass, so a click that restarted the sign would repeat its sounds. The
    // counter goes up before the click: the first pass hears its sounds as frame 2, and 59 passes
    // are the limit.
    while (game.screen() == "title_screen" && frame++ < 60) {
        game.click(Point{20, 300});
        game.wait();
    }

    EXPECT_EQ(game.screen(), "main_menu");
    EXPECT_THAT(heard,
                ElementsAre(Pair(4, "bullet2"), Pair(13, "bullet1"), Pair(23, "bullet2"), Pair(40, "menupopup")));
}

TEST(Title, WaitsForAClickWhileItsCloudsDriftRound) {
    MenuDriver game;
    const Clip& clouds = BrimoraGame::timeline().child("title_screen").child("clouds");
    const double start = clouds.x;
    game.wait(4);
    EXPECT_EQ(clouds.x, start + 1);
    // One unit in four frames makes 550 units in these 2200. Ending at start + 1 once more shows
    // that the clouds came round instead of drifting on.
    game.wait(550 * 4);
    ASSERT_EQ(game.screen(), "title_screen");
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
        {"level_select", "BackButton", "player_select"},
        {"player_select", "BackButton", "title_screen"},
        {"help", "back_to_title_button_big", "title_screen"},
        {"credits", "back_to_title_button_big", "title_screen"},
        {"congrats", "back_to_title_button_big", "title_screen"},
    };
    for (const auto& [from, button, to] : routes) {
        // A driver for each route, so that no route starts from where the last one ended.
        MenuDriver game;
        show(game, from);
        game.click(button);
        game.wait(MenuDriver::TRANSITION_FRAMES);
        EXPECT_EQ(game.screen(), to) << button << " on " << from;
    }
}

TEST(Instructions, TurnBothWaysAndStartAfresh) {
    MenuDriver game;
    show(game, "main_menu");
    game.record({"help"});
    // The arrows must match the page: no "back" on page 1, no "forward" on page 5, both in
    // between.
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
    // One event for opening the help, four for the turns forward and one for the turn back.
    EXPECT_EQ(game.events.size(), 6);

    // The help was left on page 4, so a page that outlived the visit would show here.
    BrimoraGame::showScreen("main_menu");
    BrimoraGame::showScreen("help");
    expectPage(1);
}

TEST(Logos, OnlyOneWithAnAddressIsALink) {
    Settings settings;
    // Must be set before the driver is built from these settings. Both logos are clicked below,
    // yet just one page may open.
    settings.portalUrl = "https://portal.example/";
    MenuDriver game(settings);
    show(game, "main_menu");
    for (const auto& [logo, isLink] : {std::pair{"BrimoraLink", false}, {"Lumnetsmalllogo_71", true}}) {
        game.stage().movePointer(game.locate(logo));
        EXPECT_EQ(game.stage().showsHandCursor(), isLink) << logo;
        game.click(logo);
    }
    EXPECT_THAT(game.host.openedPages, ElementsAre(settings.portalUrl));
}

}  // namespace
}  // namespace gelatrix
