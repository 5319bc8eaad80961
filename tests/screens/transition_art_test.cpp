/*
 * Counts pixels to check that the transition covers the whole view when the screen changes beneath
 * it. The first test looks at single frames of the art, the second at the running transition from
 * within its change callback.
 */
#include <gtest/gtest.h>

#include "support/menu_driver.hpp"

namespace gelatrix {
namespace {

constexpr int VIEW = 550;

int pixelsWithAlpha(const Clip& clip, std::uint32_t alpha) {
    Surface view({0, 0, VIEW, VIEW});
    view.paint([&](const Painter& painter) { clip.paint(painter); });
    int count = 0;
    // Samples the centres of the pixels, 0.5 to 549.5 each way; the top byte of a pixel is its
    // alpha.
    for (double y = 0.5; y < VIEW; ++y) {
        for (double x = 0.5; x < VIEW; ++x) count += (view.pixelAt({x, y}) >> 24) == alpha;
    }
    return count;
}

TEST(TransitionArt, HidesTheWholeViewAroundTheChangeAndNothingAtEitherEnd) {
    Driver game;
    const auto transition = game.platform().art.make("Transition");
    Clip& splat = transition->child("splat");
    for (const auto& [frame, alpha] : {std::pair{1, 0}, {24, 255}, {26, 255}, {28, 255}, {48, 0}}) {
        splat.gotoAndStop(frame);
        EXPECT_EQ(pixelsWithAlpha(splat, alpha), VIEW * VIEW) << "frame " << frame;
    }
}

TEST(TransitionArt, HidesTheChangeHoweverLongAgoTheLastOneWas) {
    MenuDriver game;
    Transition& transition = BrimoraGame::transition();
    // The count starts at 0 each time, so a callback that never runs fails as well.
    for (const int rest : {0, 13, 30}) {
        game.wait(rest);
        int covered = 0;
        transition.doTween([&] { covered = pixelsWithAlpha(transition, 255); });
        game.wait(MenuDriver::TRANSITION_FRAMES);
        EXPECT_EQ(covered, VIEW * VIEW) << "after " << rest << " frames";
    }
}

}  // namespace
}  // namespace gelatrix
