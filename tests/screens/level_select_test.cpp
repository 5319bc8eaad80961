/*
 * Checks the level-select screen against the set of unlocked levels and follows a click from a
 * button into a new run. The fixture adds one player to the shared Controller before each test,
 * since the screen is entered directly. visit() enters the screen, and numbers() reads its forty
 * buttons back as one string to compare.
 */
#include <gtest/gtest.h>

#include "game/score.hpp"
#include "support/menu_driver.hpp"
#include "ui/text_box.hpp"
#include "world/controller.hpp"

namespace gelatrix {
namespace {

struct LevelSelect : testing::Test, MenuDriver {
    LevelSelect() { Controller::instance().playerInfoList.emplace_back().keyMap = 0; }

    // Goes by way of another screen, so that the level screen is entered anew even if it is
    // already on show.
    void visit() {
        BrimoraGame::showScreen("credits");
        BrimoraGame::showScreen("level_select");
        wait();
    }

    // The numbers on show. Every other button must look locked.
    static std::string numbers() {
        std::string shown;
        for (int level = 1; level <= 40; ++level) {
            const Clip& button = BrimoraGame::timeline().child("button" + std::to_string(level));
            const auto& number = button.child<TextBox>("numberField");
            EXPECT_EQ(button.currentLabel(), number.visible ? "up" : "locked") << level;
            EXPECT_EQ(button.handCursor, number.visible) << level;
            if (number.visible) shown += number.text() + " ";
        }
        return shown;
    }
};

TEST_F(LevelSelect, ShowsWhatIsUnlockedAtEachVisit) {
    visit();
    EXPECT_EQ(numbers(), "1 ");
    // 41 lies past the last button, so it must add nothing to the row.
    for (const int level : {2, 4, 40, 41}) BrimoraGame::setLevelUnlocked(level);
    visit();
    EXPECT_EQ(numbers(), "1 2 4 40 ");
}

TEST_F(LevelSelect, OnlyAnUnlockedButtonStartsANewRun) {
    Controller& controller = Controller::instance();
    // Leftovers of an earlier run: starting level 1 must replace all three.
    Score::set(900);
    controller.playerWins[1] = 3;
    controller.selectedLevel = 7;
    visit();
    click("button2");
    wait(TRANSITION_FRAMES);
    EXPECT_EQ(screen(), "level_select");

    run("click button1\nuntil screen game 30");
    EXPECT_EQ(controller.selectedLevel, 1);
    EXPECT_EQ(Score::value(), 0);
    EXPECT_EQ(controller.playerWins[1], 0);
}

}  // namespace
}  // namespace gelatrix
