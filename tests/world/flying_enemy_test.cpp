/*
 * Follows a duck as it walks, jumps a hurdle, lands and pauses, and watches the feathers that it
 * sheds. The first tests read its label and position frame by frame, the next ones fix which way
 * it goes when landing places tie or are taken, and the last two check a feather's fall and the
 * place where it is painted. A jump needs a free cell straight beyond the hurdle, and the duck
 * holds that cell from the start of its climb, not from the landing.
 */
#include "world/enemies/flying_enemy.hpp"

#include <gtest/gtest.h>

#include "platform/display/surface.hpp"
#include "support/playground.hpp"

namespace gelatrix {
namespace {

const Playground::Legend DUCK{{'d', "20"}};

TEST(Duck, JumpsAHurdleIn56FramesHoldingTheFarCellAndThenPauses) {
    for (const char* row : {"#d.i...1#", "#d.#...1#"}) {
        SCOPED_TRACE(row);
        Playground game{{"#########", row, "#########"}, DUCK};
        auto& duck = game.first<FlyingEnemy>();
        const auto framesTo = [&](std::string label) {
            return game.framesUntil([&] { return duck.currentLabel() == label; });
        };
        // Walking one cell takes 12 frames, and the climb shows on the next. From there the 56 are
        // 1 + 9 + 37 + 9: the first climbing frame, then the waits for Fly, Fall and Land.
        EXPECT_EQ(framesTo("RightClimb"), 12 + 1);
        EXPECT_EQ(game.tile(2, 1).itemInside, nullptr);
        EXPECT_EQ(game.tile(4, 1).itemInside, &duck);
        EXPECT_EQ(framesTo("RightFly"), 9);
        // The duck has risen to 0 while its shadow stays on the ground, at the middle of row 1: 36
        // + 18 = 54.
        EXPECT_EQ(duck.y, 0);
        EXPECT_EQ(duck.y + duck.shadowLocal.y, 36 + 18);
        EXPECT_EQ(framesTo("RightFall"), 37);
        EXPECT_EQ(framesTo("RightLand"), 9);
        EXPECT_EQ(duck.position(), (Cell{4, 1}.anchor()));
        EXPECT_EQ(game.framesUntil([&] { return duck.isMoving(); }), 16);
    }
}

// The landing shows through all fifteen updates of the pause; the duck is on foot again on the next one.
TEST(Duck, ShowsItsLandingUntilThePauseIsOver) {
    Playground game{{"#########", "#d.i...1#", "#########"}, DUCK};
    auto& duck = game.first<FlyingEnemy>();
    ASSERT_GT(game.framesUntil([&] { return duck.currentLabel() == "RightLand"; }), 0);
    std::vector<std::string> shown;
    // The limit of 20 ends the loop should the duck never set off.
    while (!duck.isMoving() && shown.size() < 20) {
        game.wait();
        shown.emplace_back(duck.currentLabel());
    }
    const std::vector<std::string> pause(15, "RightLand");
    EXPECT_EQ(std::vector(shown.begin(), shown.end() - 1), pause);
    EXPECT_EQ(shown.back(), "RightWalk");
}

TEST(Duck, PrefersTheLastOfEqualJumps) {
    // The duck at (3,1) can jump left over (2,1) into player 1's cell or down over (3,2) into
    // player 2's; when the two tie, down wins.
    Playground game{{"#####",  //
                     "#1id#",  //
                     "###i#",  //
                     "###2#",  //
                     "#####"},
                    DUCK};
    game.wait(1);
    // Both landing places are as near as can be, once their players no longer hold them.
    game.tile(1, 1).itemInside = game.tile(3, 3).itemInside = nullptr;
    game.wait(2);
    EXPECT_EQ(game.first<FlyingEnemy>().currentLabel(), "DownClimb");
}

TEST(Duck, BacksOffFromAnOccupiedLandingPlace) {
    Playground game{{"######",  //
                     "#.di1#",  //
                     "######"},
                    DUCK};
    game.wait(2);
    EXPECT_EQ(game.first<FlyingEnemy>().moveDirection, Direction::Left);
}

TEST(Duck, AFeatherFallsStraightDownAndFadesOverItsLastTenFrames) {
    Playground game{{"########",  //
                     "#di...1#",  //
                     "########"},
                    DUCK};
    auto& feathers = game.first<FlyingEnemy>().feathers;
    ASSERT_EQ(game.framesUntil([&] { return !feathers.empty(); }), 11);
    // The clip is copied out of the list, because the list grows to five feathers while the frames
    // run.
    const auto feather = feathers.front().clip;
    const Point start = feather->position();
    game.wait(43);
    EXPECT_EQ(feathers.size(), 5);
    EXPECT_EQ(feather->x, start.x);
    EXPECT_NEAR(feather->y, start.y + 2 * 43, 1e-9);
    // Half of the ten-frame fade is over by now.
    EXPECT_NEAR(feather->alpha, 0.5, 1e-9);
    EXPECT_EQ(game.framesUntil([&] { return !feather->parent(); }), 6 + 15);  // it waits out the landing pause
}

// The feathers drift by the view: they are moved by half the camera's offset, rounded down, which their own scale
// then enlarges.
TEST(Duck, DrawsItsFeathersShiftedByHalfTheCameraOffsetScaledWithThem) {
    Playground game{{"########",  //
                     "#di...1#",  //
                     "########"},
                    DUCK};
    FlyingEnemy& duck = game.first<FlyingEnemy>();
    ASSERT_GT(game.framesUntil([&] { return !duck.feathers.empty(); }), 0);
    const auto feather = duck.feathers.front().clip;
    feather->alpha = 1;
    feather->moveTo({200, 200});
    duck.visible = false;  // leaves the feathers alone in the picture
    game.level().viewOffset = {-101, 37};
    // Half of -101 is -50.5, which rounds down to -51 and not towards zero; 18.5 becomes 18. At
    // scale 3 the picture therefore moves by -153 and 54.
    const Point half{-51, 18};

    for (const double scale : {1.0, 3.0}) {
        feather->scaleX = feather->scaleY = scale;
        Surface view({0, 0, VIEW_SIZE, VIEW_SIZE});
        view.paint([&](const Painter& painter) { duck.render(painter.translated(game.level().viewOffset)); });
        double left = VIEW_SIZE;
        double top = VIEW_SIZE;
        for (int y = 0; y < VIEW_SIZE; ++y) {
            for (int x = 0; x < VIEW_SIZE; ++x) {
                // The top byte of a pixel is its opacity, so edges that are less than half opaque
                // do not count as ink.
                if (view.pixelAt({x + 0.5, y + 0.5}) >> 24 < 128) continue;
                left = std::min<double>(left, x);
                top = std::min<double>(top, y);
            }
        }
        const Rect ink = feather->matrix() * feather->bounds();
        EXPECT_NEAR(left, ink.x + scale * half.x, 2) << scale;
        EXPECT_NEAR(top, ink.y + scale * half.y, 2) << scale;
    }
}

}  // namespace
}  // namespace gelatrix
