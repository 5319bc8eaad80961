#include "driver/rule_checker.hpp"

#include <gmock/gmock.h>

#include "support/playground.hpp"
#include "world/enemies/cow_enemy.hpp"
#include "world/ice_tile.hpp"

namespace gelatrix {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;

struct RuleChecker_ : testing::Test {
    Playground game{{"#########",  //
                     "#1....c.#", "#....i..#", "#########"},
                    {{'c', "cow_enemy"}}};
    RuleChecker rules;
    CowEnemy& cow = game.first<CowEnemy>();

    // A few frames of the level as it is, which break nothing.
    void playFairly() {
        for (int i = 0; i < 5; ++i) {
            game.wait();
            ASSERT_EQ(rules.check(), std::nullopt);
        }
    }
};

TEST_F(RuleChecker_, NamesTheFrameTheLevelAndAWalkerOffItsRowAndItsColumn) {
    playFairly();
    cow.y += 5;
    ASSERT_EQ(rules.check(), std::nullopt) << "off its row, but on its column";
    cow.x += 5;
    EXPECT_THAT(rules.check(), Optional(AllOf(HasSubstr("frame 7 (level 2, its frame 5)"), HasSubstr("CowEnemy"),
                                              HasSubstr("is off its row and its column"))));
}

TEST_F(RuleChecker_, LetsAShovedWalkerMakeUpItsOffsetAcrossItsNewWay) {
    playFairly();
    Player& shoved = game.player();
    shoved.walkOutOfWall(Direction::Down);
    shoved.x += 5;
    EXPECT_EQ(rules.check(), std::nullopt) << "5 pixels across, a whole cell to go";
    shoved.y += 32;
    EXPECT_THAT(rules.check(), Optional(HasSubstr("is off its row and its column")))
        << "4 pixels to go along its way: it can no longer reach its line in time";
}

TEST_F(RuleChecker_, LetsAWalkerStayInTheBlockThatFilledUpOnItsCell) {
    playFairly();
    Player& player = game.player();
    const Cell start = player.cell;
    IceTile::lay(game.level(), start, IceTile::State::Static).meltBlock();
    ASSERT_EQ(rules.check(), std::nullopt) << "the block is going";
    IceTile::lay(game.level(), start, IceTile::State::AddFillup);
    ASSERT_EQ(rules.check(), std::nullopt) << "a snow particle came down on it, over the melting block";
    for (int i = 0; i < 60; ++i) game.wait();
    ASSERT_EQ(rules.check(), std::nullopt) << "it may stay while it likes, after the melting block is gone";

    player.placeOn(start.step(Direction::Right));
    ASSERT_EQ(rules.check(), std::nullopt);
    player.placeOn(start);
    EXPECT_THAT(rules.check(), Optional(HasSubstr("shares its cell with an ice"))) << "but not walk back in";
}

TEST_F(RuleChecker_, FindsACreatureInIceUnlessItsRulesLetItBeThere) {
    playFairly();
    Player& player = game.player();
    IceTile::lay(game.level(), player.cell, IceTile::State::Static);
    EXPECT_THAT(rules.check(), Optional(AllOf(HasSubstr("PlayerVanilla"), HasSubstr("shares its cell with an ice"))));

    player.die();
    EXPECT_EQ(rules.check(), std::nullopt) << "a ray may lay ice over a dead player";
    IceTile::lay(game.level(), cow.cell, IceTile::State::Static).quickBreakBlock();
    EXPECT_THAT(rules.check(), Optional(HasSubstr("CowEnemy"))) << "a cow breaks the block ahead, not its own";
}

TEST_F(RuleChecker_, FindsACellWhoseOccupantDoesNotStandOnIt) {
    playFairly();
    Tile& ice = game.tile(5, 2);
    ice.itemInside = nullptr;
    EXPECT_THAT(rules.check(),
                Optional(AllOf(HasSubstr("IceTile on cell (5, 2)"), HasSubstr("not its cell's occupant"))));

    ice.itemInside = &cow;
    EXPECT_THAT(rules.check(),
                Optional(AllOf(HasSubstr("CowEnemy on cell"), HasSubstr("stands elsewhere but holds cell (5, 2)"))));
    ice.itemInside = ice.ice();
    game.tile(1, 2).itemInside = game.tile(5, 2).itemInside;
    EXPECT_THAT(rules.check(), Optional(HasSubstr("IceTile on cell (5, 2)")));
}

TEST_F(RuleChecker_, FindsAnEffectStartedAgainWithinAFewFrames) {
    struct Case {
        std::string_view effect;
        int gap;
        bool breaks;
    };
    for (const auto& [effect, gap, breaks] : {Case{"chilli_melt", 2, true}, Case{"chilli_melt", 4, true},
                                              Case{"chilli_melt", 5, false}, Case{"pick_up_fruit", 1, false}}) {
        RuleChecker fresh;
        bool broke = false;
        for (int frame = 0; frame < 3 * gap; ++frame) {
            if (frame % gap == 0) {
                if (effect == "pick_up_fruit") {
                    game.level().sounds.playSound("pick_up_fruit");
                } else {
                    // Twice in one frame is one start, as when two objects ask for it together.
                    game.level().effects.playSound("chilli_melt", 1.4);
                    game.level().effects.playSound("chilli_melt", 1.4);
                }
            }
            game.wait();
            if (const auto found = fresh.check()) {
                EXPECT_THAT(*found, HasSubstr(std::string(effect)));
                broke = true;
            }
        }
        EXPECT_EQ(broke, breaks) << effect << " every " << gap << " frames";
    }
}

}  // namespace
}  // namespace gelatrix
