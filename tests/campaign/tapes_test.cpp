/*
 * Replays the recorded tapes, scripts that Driver::run() carries out, and checks that they win.
 * Each level is played by itself with one and with two players, then the whole campaign in one
 * game, so that score, unlocked levels and popups carry through. Two further tests check that the
 * levels together use the things on offer, and that a replay gives equal states whether or not it
 * is drawn.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "driver/campaign.hpp"
#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "support/test_platform.hpp"
#include "world/items.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

std::string tape(int level, int players) {
    return readTape(SOURCE_FOLDER / "tests/tapes", level, players);
}

struct Tape : testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(Tape, WinsWithATimeBonusAtAHumanPace) {
    const auto [level, players] = GetParam();
    Driver game;
    game.checkRules();
    game.run(tape(level, players));
    ASSERT_TRUE(game.level().won);
    EXPECT_EQ(game.field("level"), std::to_string(level));
    EXPECT_GT(game.level().timeBonus(), 0);
    ASSERT_EQ(std::ssize(game.level().players), players);
    for (const auto& player : game.level().players)
        EXPECT_GT(player->score.value(), 0) << "player " << player->number << " did nothing";

    std::istringstream words(tape(level, players));
    for (std::string word; words >> word;) {
        // Only the number right after a "wait" is judged: "wait 4" passes and "wait 3" fails,
        // which keeps tapes from relying on faster inputs than a person could make.
        if (int frames = 0; word == "wait" && words >> frames) {
            EXPECT_GE(frames, 4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, Tape,
                         testing::Combine(testing::Range(1, BrimoraGame::total_levels + 1), testing::Values(1, 2)),
                         [](const auto& each) {
                             return fmt::format("level{:02}_{}p", std::get<0>(each.param), std::get<1>(each.param));
                         });

TEST(Campaign, IsPlayedFromLevelOneToTheCongratulationsInOneGame) {
    for (const int players : {1, 2}) {
        Driver game;
        game.checkRules();
        std::set<std::string> popups;
        bool sawTheMothership = false;
        // Popups and the mothership come and go during play, so they are noted after each frame;
        // at the end they could no longer be seen.
        game.afterEachFrame = [&] {
            popups.insert(game.field("popup"));
            sawTheMothership |= game.field("won") == "true" && game.level().mothership;
        };
        playCampaign(game, SOURCE_FOLDER / "tests/tapes", players);
        EXPECT_TRUE(sawTheMothership);
        EXPECT_THAT(popups,
                    testing::IsSupersetOf({"help", "hint10", "hint11", players == 1 ? "complete" : "multiplayer"}));
        // The score is the sum over the campaign, so this asks for more than 1000 a level on
        // average.
        EXPECT_GT(Score::value(), 41 * 1000);
        for (int level = 1; level <= BrimoraGame::total_levels; ++level)
            EXPECT_TRUE(BrimoraGame::getLevelUnlocked(level));
    }
}

TEST(Campaign, HasEveryKindOfThingSomewhere) {
    std::set<std::string> used;
    for (int number = 1; number <= BrimoraGame::total_levels; ++number) {
        const LevelDocument level = Levels::getLevel(number);
        for (const auto& item : level.items) used.insert(item.code);
        for (const auto& layer : level.artLayers) used.insert(layer.begin(), layer.end());
    }
    for (const std::string_view code : itemCodes())
        EXPECT_TRUE(code.starts_with("player") || used.contains(std::string(code))) << code;
    EXPECT_THAT(used, testing::IsSupersetOf({"cannon", "volcano", "snow_machine"}));
    // A set holds each name once, so this counts different tunnel pieces, not how often they are
    // used.
    EXPECT_EQ(std::ranges::count_if(used, [](auto& name) { return name.starts_with("tunnel_"); }), 11);
    EXPECT_TRUE(std::ranges::any_of(used, [](auto& name) { return name.starts_with("metal_tile"); }));
}

TEST(Replay, GivesTheSameStatesEachTimeWithOrWithoutDrawing) {
    const auto states = [](bool drawing) {
        Driver game;
        std::vector<std::string> seen;
        std::istringstream lines(tape(1, 2));
        for (std::string line; std::getline(lines, line);) {
            game.run(line);
            // The picture itself is discarded; what matters is that making it leaves the game's
            // state alone.
            if (drawing) game.picture();
            seen.push_back(game.state());
        }
        return seen;
    };
    // Each call plays in a Driver of its own, so equality also shows that a second run repeats the
    // first.
    EXPECT_EQ(states(false), states(true));
}

}  // namespace
}  // namespace gelatrix
