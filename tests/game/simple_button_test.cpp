/*
 * Checks that a button acts when the pointer goes down, not when it comes up, and that its label
 * follows the pointer.
 */
#include "game/simple_button.hpp"

#include <gtest/gtest.h>

#include "support/menu_driver.hpp"

namespace gelatrix {
namespace {

TEST(SimpleButton, LightsUpUnderThePointerAndActsOnThePressAlone) {
    MenuDriver game;
    int presses = 0;
    const auto& button = game.stage().addChild(game.platform().art.make<SimpleButton>("CogButton", [&] { ++presses; }));

    game.stage().movePointer(Point{0, 0});
    EXPECT_EQ(button.currentLabel(), "_over");
    EXPECT_TRUE(game.stage().showsHandCursor());
    EXPECT_EQ(presses, 0);
    game.stage().pressPointer({0, 0});
    EXPECT_EQ(presses, 1);
    game.stage().releasePointer({0, 0});
    // Empty braces, unlike Point{0, 0}, leave the button without a pointer, so the label returns
    // to _up.
    game.stage().movePointer({});
    EXPECT_EQ(button.currentLabel(), "_up");
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace gelatrix
