#include "world/enemies/simple_enemy.hpp"

#include <gtest/gtest.h>

#include "support/playground.hpp"

namespace gelatrix {
namespace {

TEST(SimpleEnemy, AChaserKillsAsItStartsIntoThePlayersCell) {
    Playground game{{"#######",  //
                     "#c...1#",  //
                     "#######"},
                    {{'c', "14"}}};
    EXPECT_EQ(game.framesUntil([&] { return game.player().dead; }), 1 + 3 * 12);
}

}  // namespace
}  // namespace gelatrix
