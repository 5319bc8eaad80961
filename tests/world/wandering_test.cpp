#include <gtest/gtest.h>

#include "support/playground.hpp"
#include "world/enemies/enemy.hpp"

namespace gelatrix {
namespace {

// A wanderer walled off from the players comes to the end of a short corridor, before a cell that its step refuses
// although it is open to others: it turns back, where it would otherwise walk on the spot.
TEST(Wandering, TurnsBackFromACellThatItsStepRefuses) {
    const struct {
        const char* what;
        const char* kind;
        char before;  // what lies between it and that cell
    } cases[] = {
        {"a big sponge before a tall cell", "sponge_enemy", 'i'},
        {"an egg before a tall cell", "egg_enemy", '.'},
        {"a fly before a tunnel", "fly_enemy", '.'},
    };
    for (const auto& [what, kind, before] : cases) {
        Playground game{{"######",                            //
                         std::string("#w") + before + "t.#",  //
                         "######",                            //
                         "#1####"},
                        {{'w', kind}, {'t', "tile_tall"}}};
        const Enemy& wanderer = game.first<Enemy>();
        ASSERT_EQ(wanderer.cell, (Cell{1, 1})) << what;
        ASSERT_GT(game.framesUntil([&] { return wanderer.cell.x == 2; }), 0) << what;
        EXPECT_GT(game.framesUntil([&] { return wanderer.cell.x == 1; }), 0) << what;
    }
}

}  // namespace
}  // namespace gelatrix
