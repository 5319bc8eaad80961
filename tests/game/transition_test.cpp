/*
 * Counts the frames until the screen transition runs the action given to doTween. The fixture is
 * itself a MenuDriver, so tests call wait and screen directly.
 */
#include <gtest/gtest.h>

#include "support/menu_driver.hpp"

namespace gelatrix {
namespace {

struct ScreenTransition : testing::Test, MenuDriver {
    // The frames, counted from now, on which an action asked for now runs.
    std::vector<int> framesOfAction() {
        std::vector<int> frames;
        int frame = 0;
        // The action reads frame by reference when it runs. Counting on for three transitions
        // would reveal a second run as a second entry.
        BrimoraGame::transition().doTween([&] { frames.push_back(frame); });
        while (++frame <= 3 * TRANSITION_FRAMES) wait();
        return frames;
    }
};

TEST_F(ScreenTransition, RunsItsActionOnceWhenTheScreenIsCovered) {
    EXPECT_EQ(framesOfAction(), std::vector{26});
    EXPECT_FALSE(BrimoraGame::transition().isPlaying());
}

TEST_F(ScreenTransition, ACallWhileItCoversReplacesTheActionAndTakesNoLonger) {
    BrimoraGame::transition().doTween("credits");
    wait(10);
    // Covering takes 26 frames and 10 have passed, which leaves 16. The title stays because
    // credits was replaced.
    EXPECT_EQ(framesOfAction(), std::vector{16});
    EXPECT_EQ(screen(), "title_screen");
}

TEST_F(ScreenTransition, ACallWhileItUncoversRunsOnASecondPass) {
    BrimoraGame::transition().doTween("credits");
    wait(30);
    EXPECT_EQ(screen(), "credits");
    // At frame 30 the first pass is already uncovering; its remaining frames pass before the new
    // 26 begin.
    EXPECT_EQ(framesOfAction(), std::vector{TRANSITION_FRAMES - 30 + 26});
}

TEST_F(ScreenTransition, LetsThePointerThrough) {
    BrimoraGame::transition().doTween("credits");
    wait(26);
    EXPECT_EQ(stage().objectUnderPoint(locate("CogButton")), findVisible("CogButton"));
}

}  // namespace
}  // namespace gelatrix
