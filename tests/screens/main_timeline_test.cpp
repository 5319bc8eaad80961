#include <gmock/gmock.h>

#include "api/cog_api.hpp"
#include "game/score.hpp"
#include "support/menu_driver.hpp"
#include "support/playground.hpp"
#include "world/controller.hpp"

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

}  // namespace
}  // namespace gelatrix
