#include <gtest/gtest.h>

#include "driver/driver.hpp"

namespace gelatrix {
namespace {

constexpr int VIEW = 550;

int pixelsWithAlpha(const Clip& clip, std::uint32_t alpha) {
    Surface view({0, 0, VIEW, VIEW});
    view.paint([&](const Painter& painter) { clip.paint(painter); });
    int count = 0;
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

}  // namespace
}  // namespace gelatrix
