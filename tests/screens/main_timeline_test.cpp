#include <gmock/gmock.h>

#include "api/cog_api.hpp"
#include "game/score.hpp"
#include "support/menu_driver.hpp"
#include "support/playground.hpp"
#include "ui/text_box.hpp"
#include "world/controller.hpp"
#include "world/hud/ingame_popup.hpp"

namespace gelatrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The screen-state events of pausing and going on.
struct Heard {
    explicit Heard(Stage& stage) {
        for (const std::string_view name : {"paused", "game"})
            listeners.push_back(stage.addEventListener(name, [this, name] { events.emplace_back(name); }));
    }
    std::vector<std::string> events;
    std::vector<Listener> listeners;
};

TEST(OptionsMenuOnAMenuScreen, PausesAndSilencesWithoutATrace) {
    MenuDriver game;
    const Heard heard(game.stage());
    BrimoraGame::effects().loopSound("volcano_warning");
    game.openOptions();
    EXPECT_TRUE(Controller::instance().gamePaused);
    EXPECT_FALSE(BrimoraGame::effects().isLooping("volcano_warning"));
    game.click("Resume");
    EXPECT_FALSE(Controller::instance().gamePaused);
    EXPECT_THAT(heard.events, IsEmpty());
}

TEST(OptionsMenuInPlay, PausesTheLevelAndItsEntriesRestartOrEndIt) {
    Playground game{{"######", "#1...#", "######"}};
    const Heard heard(game.stage());
    game.wait(5);
    // The cover takes a click for itself until it has faded out.
    const auto open = [&] {
        game.wait(12);
        game.click("CogButton");
        game.wait(10);
    };

    BrimoraGame::effects().loopSound("volcano_warning");
    open();
    EXPECT_TRUE(Controller::isPaused());
    EXPECT_FALSE(BrimoraGame::effects().isLooping("volcano_warning"));
    game.click("Resume");
    EXPECT_FALSE(Controller::isPaused());
    EXPECT_THAT(heard.events, ElementsAre("paused", "game"));

    game.hold(KeyCode::Right, 10);
    Score::set(300);
    open();
    game.click("Reset (|R@#FF33CC|)");
    game.wait(MenuDriver::TRANSITION_FRAMES);
    EXPECT_EQ(game.player().cell.x, 1);
    EXPECT_EQ(Score::value(), 0);

    open();
    game.click("Quit");
    game.wait(MenuDriver::TRANSITION_FRAMES);
    EXPECT_EQ(game.field("screen"), "title_screen");
    EXPECT_FALSE(Controller::instance().level);
    EXPECT_EQ(CogAPI::mode(), "menu");
}

// Neither the real keys nor the touch keys beside the view reach the screens under the open menu.
TEST(OptionsMenuOnAMenuScreen, TakesEveryKeyFromWhatLiesUnderIt) {
    MenuDriver game;
    BrimoraGame::showScreen("player_select");
    game.wait(5);
    game.openOptions();
    game.run("down Space\nwait 2\nup Space\ndown Q\nwait 2\nup Q");
    EXPECT_THAT(Controller::instance().playerInfoList, IsEmpty());

    Score::set(10);
    BrimoraGame::showScreen("submit_score");
    game.wait(5);
    const auto name = [&] { return dynamic_cast<TextBox&>(*game.findVisible("_name_text")).text(); };
    game.run("down A\nwait 2\nup A");
    EXPECT_EQ(name(), "");
    game.click("Resume");
    game.wait(12);
    game.run("down A\nwait 2\nup A");
    EXPECT_EQ(name(), "A");
}

// Over a result popup, Space would press its button: held from before the menu opened, pressed again, or sent by the
// ice key on the screen. Only R, which the menu's Reset entry names, gets through, and closes the menu as it restarts.
TEST(OptionsMenuInPlay, TakesEveryKeyFromThePopupUnderItButItsOwnRestart) {
    Playground game{{"#######", "#1...2#", "#######"}};
    // A level started again begins its frames anew, and runs fewer of them than these before each check.
    constexpr int PLAYED = 60;
    const auto startedAgain = [&](int frame) { return game.level().frameNumber < frame; };
    game.wait(PLAYED);
    const int failed = game.level().frameNumber;
    Controller::instance().popup->open("failed");
    game.run("wait 2\ndown Space");
    game.click("CogButton");
    game.run("wait 30\nup Space\ndown Space\nwait 2\nup Space\ndown Q\nwait 2\nup Q");
    game.run("touch 1 spaceButton\nwait 2\nlift 1 spaceButton\nwait 60");
    EXPECT_FALSE(startedAgain(failed));
    EXPECT_EQ(Controller::instance().popup->popupType(), "failed");
    EXPECT_TRUE(CogAPI::isOpen());

    game.click("Resume");
    game.wait(12);
    game.run("down Space\nwait 2\nup Space");
    game.wait(MenuDriver::TRANSITION_FRAMES);
    EXPECT_TRUE(startedAgain(failed));

    game.wait(PLAYED);
    const int restarted = game.level().frameNumber;
    game.click("CogButton");
    game.wait(10);
    game.run("down R\nwait 2\nup R");
    game.wait(MenuDriver::TRANSITION_FRAMES);
    EXPECT_TRUE(startedAgain(restarted));
    EXPECT_FALSE(CogAPI::isOpen());
}

}  // namespace
}  // namespace gelatrix
