#include <gmock/gmock.h>

#include "support/playground.hpp"

namespace gelatrix {
namespace {

TEST(TouchPlay, ALevelIsPlayedRestartedWonAndFollowedByTheNextWithFingersAlone) {
    Playground game{{
        "######",
        "#1..a#",
        "#....#",
        "#....#",
        "######",
    }};
    const auto tap = [&](const std::string& name) {
        const Point point = game.locate(name);
        game.stage().beginTouch(1, point);
        game.wait(5);
        game.stage().endTouch(1, point);
        game.wait(2 * FRAME_RATE);
    };
    game.run("until overlay 6 0");
    game.wait(2 * FRAME_RATE);

    tap("downButton");
    EXPECT_EQ(game.player().cell.y, 2);
    tap("spaceButton");
    EXPECT_THAT(game.sounds, testing::Contains("ice_wall"));

    tap("CogButton");
    tap("Reset (|R@#FF33CC|)");
    game.wait(2 * FRAME_RATE);
    ASSERT_EQ(game.player().cell.y, 1);

    game.run(R"(touch 1 rightButton
                until won true 300
                lift 1 0 0
                wait 90)");
    tap("NextLevelButton");
    game.run(R"(until level 3 60
                until overlay 6 0
                touch 1 rightButton
                until won true 300)");
}

}  // namespace
}  // namespace gelatrix
