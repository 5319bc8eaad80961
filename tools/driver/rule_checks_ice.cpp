#include "driver/rule_checker.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "driver/rule_checks.hpp"
#include "world/enemies/boot_enemy.hpp"
#include "world/enemies/cactus_enemy.hpp"
#include "world/enemies/drill_enemy.hpp"
#include "world/enemies/fly_enemy.hpp"
#include "world/enemies/projectile.hpp"
#include "world/enemies/sheriff_enemy.hpp"
#include "world/enemies/sponge_enemy.hpp"
#include "world/fruit/ice_drilling_collectible.hpp"
#include "world/fruit/ice_melting_collectible.hpp"
#include "world/fruit/splitting_collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"
#include "world/setpieces/particle.hpp"

namespace gelatrix {

bool isGoing(const IceTile& block) {
    return block.isBreaking || block.state() == IceTile::State::Melt || block.state() == IceTile::State::QuickMelt;
}

namespace {

// A block that a snow particle or a snowflake pad has just made fills up. In the frame in which it is laid it shows its
// fill-up even when the level's shine, which refuses only goo and breaking blocks, has already picked it.
bool isFillingUp(const IceTile& block) {
    return block.state() == IceTile::State::AddFillup || block.currentLabel() == "Add_fillup";
}

// Which walkers at altitude 0 may share a cell with a living ice block, and when:
// - a dead player, which does not own its cell, so that a ray may lay ice over it;
// - the rider of an alien ship, which hovers over the blocks with it;
// - a player in cannon flight, which smashes its way, and a player that walks into what smashed a block and took its
//   cell;
// - those that smash the block in their way and go on into its cell without waiting for it to go: a player in cannon
//   flight, the walking cactus, the sheriff's spin (not a deputy's), the drill enemy, the boot as it lands, and the
//   sponge's dash;
// - the small sponge, which hops up onto a block and soaks it up, and sits on it while it melts;
// - a snow particle that has come down and made the block on which it bursts;
// - a fly as it takes off: it gives its cell up as it starts, and rises only on the take-off's eleventh frame;
// - any walker in a block that is going and has given its cell up to what smashed it and went on through, as a
//   drill's charge does: the block no longer holds the cell, and it is walked into as an empty one;
// - a walker on whose cell, or the cell it was stepping into, a snow particle came down: its new block takes the
//   cell over from whatever held it, and the walker goes on and walks out of it (see `icedOver`); but nothing lays
//   ice over a living player once the level is won, since it no longer walks.
// Flyers are above the ground and the worm below it, so they are never at altitude 0 while they pass over or under
// ice. Any other walker that stands in a block walked into it, or was left there by a block laid over it.
bool mayShareWithIce(Renderable& object, const IceTile& block, const Tile& tile) {
    if (isGoing(block) && tile.itemInside != &block) return true;
    if (Player* player = object.asPlayer()) return player->dead || player->alienShip || isGoing(block);
    if (dynamic_cast<SpongeEnemy*>(&object)) return object.aboveOtherObjectOnTile || isGoing(block);
    if (auto* particle = dynamic_cast<Particle*>(&object)) return particle->hasLanded();
    if (dynamic_cast<FlyEnemy*>(&object)) return object.currentLabel() == "TakeOff";
    const bool breaksItsWay = dynamic_cast<CactusEnemy*>(&object) || dynamic_cast<DrillEnemy*>(&object) ||
                              dynamic_cast<BootEnemy*>(&object) || dynamic_cast<Dash*>(&object) ||
                              typeid(object) == typeid(SheriffEnemy);
    return breaksItsWay && isGoing(block);
}

// A walking fruit walks out of the block that it started in, and may be frozen where it stands or as it steps; only
// the chilli, which melts its way, and the coffee, which drills its way, step into a block that is already there.
// Any fruit walks into a block that is going and has given its cell up, as walkers do: a big sponge walks off the
// block that it soaked up while the block still melts. A blueberry that ends its split moves one cell to the right
// whatever stands there: only the split's start looks for free cells, and a block laid there during it is walked into.
bool mayWalkIntoIce(Renderable& fruit, const IceTile& block, const Tile& tile, bool endsItsSplit) {
    if (isGoing(block) && tile.itemInside != &block) return true;
    return endsItsSplit || dynamic_cast<IceMeltingCollectible*>(&fruit) ||
           dynamic_cast<IceDrillingCollectible*>(&fruit);
}

// A blueberry rests while it splits, and moves only as the split ends.
bool isSplitting(const Renderable& fruit) {
    return dynamic_cast<const SplittingCollectible*>(&fruit) && fruit.currentLabel() == "Split";
}

}  // namespace

std::optional<std::string> RuleChecker::checkIce(Level& running) {
    std::map<std::pair<int, int>, IceTile*> blocks;
    std::set<const IceTile*> blocksNow;
    // A block may fill up on a cell where another one still melts.
    std::set<std::pair<int, int>> filledUp;
    for (const auto& object : running.activeArray) {
        IceTile* block = object->asIce();
        if (!block || block->dead) continue;
        blocks[{block->cell.x, block->cell.y}] = block;
        blocksNow.insert(block);
        if (!firstLook && isFillingUp(*block) && !iceSeen.contains(block))
            filledUp.insert({block->cell.x, block->cell.y});
    }
    iceSeen = std::move(blocksNow);
    firstLook = false;
    // What it remembers is brought up to date even when it finds a breach.
    std::optional<std::string> found;
    std::map<const Renderable*, Cell> cellsNow;
    for (Renderable* creature : creatures) {
        cellsNow[creature] = creature->cell;
        if (const auto iced = icedOver.find(creature); iced != icedOver.end() && iced->second != creature->cell)
            icedOver.erase(iced);
        if (filledUp.contains({creature->cell.x, creature->cell.y})) {
            Player* player = creature->asPlayer();
            if (player && !player->dead && running.isCompleted() && !found)
                found = breach(*creature, "has a block laid over it after the level is won");
            icedOver[creature] = creature->cell;
        }
        if (creature->altitude != 0) continue;
        const auto there = blocks.find({creature->cell.x, creature->cell.y});
        if (there == blocks.end()) continue;
        if (!creature->asWalker()) {
            // A fruit breaks the rule only by setting out into a block that stood there before.
            const auto before = fruitCells.find(creature);
            const bool setOut = before != fruitCells.end() && before->second != creature->cell;
            const bool endsItsSplit =
                setOut && splitting.contains(creature) && creature->cell == before->second.step(Direction::Right);
            if (setOut && iceCells.contains({creature->cell.x, creature->cell.y}) &&
                !mayWalkIntoIce(*creature, *there->second, running.tileGrid.getTile(creature->cell), endsItsSplit) &&
                !found)
                found = breach(*creature, "walks into an ice block");
        } else if (!mayShareWithIce(*creature, *there->second, running.tileGrid.getTile(creature->cell)) &&
                   !icedOver.contains(creature) && !found) {
            found = breach(*creature, "shares its cell with an ice block");
        }
    }
    fruitCells = std::move(cellsNow);
    splitting.clear();
    for (Renderable* creature : creatures) {
        if (isSplitting(*creature)) splitting.insert(creature);
    }
    iceCells.clear();
    for (const auto& [cell, block] : blocks) iceCells.insert(cell);
    return found;
}

}  // namespace gelatrix
