#include <fmt/core.h>
#include <gtest/gtest.h>

#include "campaign/shipped_levels.hpp"
#include "driver/driver.hpp"
#include "game/brimora_game.hpp"
#include "support/test_platform.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

std::string tape(int level, int players) {
    return readFile(SOURCE_FOLDER / fmt::format("tests/tapes/level-{:02}-{}p.tape", level, players));
}

struct Tape : testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Tape, WinsWithATimeBonusAtAHumanPace) {
    const auto [level, players] = GetParam();
    Driver game;
    game.run(tape(level, players));
    ASSERT_TRUE(game.level().won);
    EXPECT_EQ(game.field("level"), std::to_string(level));
    EXPECT_GT(game.level().timeBonus(), 0);
    ASSERT_EQ(std::ssize(game.level().players), players);
    for (const auto& player : game.level().players)
        EXPECT_GT(player->score.value(), 0) << "player " << player->number << " did nothing";

    std::istringstream words(tape(level, players));
    for (std::string word; words >> word;) {
        if (int frames = 0; word == "wait" && words >> frames) {
            EXPECT_GE(frames, 4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, Tape, testing::Combine(testing::ValuesIn(shippedLevels()), testing::Values(1, 2)),
                         [](const auto& each) {
                             return fmt::format("level{:02}_{}p", std::get<0>(each.param), std::get<1>(each.param));
                         });

TEST(Replay, GivesTheSameStatesEachTimeWithOrWithoutDrawing) {
    const auto states = [](bool drawing) {
        Driver game;
        std::vector<std::string> seen;
        std::istringstream lines(tape(1, 2));
        for (std::string line; std::getline(lines, line);) {
            game.run(line);
            if (drawing) game.picture();
            seen.push_back(game.state());
        }
        return seen;
    };
    EXPECT_EQ(states(false), states(true));
}

}  // namespace
}  // namespace gelatrix
