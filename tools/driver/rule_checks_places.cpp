#include "driver/rule_checker.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "driver/rule_checks.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/enemies/bucket_enemy.hpp"
#include "world/enemies/egg_enemy.hpp"
#include "world/enemies/flying_enemy.hpp"
#include "world/enemies/sponge_enemy.hpp"
#include "world/enemies/worm_enemy.hpp"
#include "world/floors/telepad.hpp"
#include "world/fruit/splitting_collectible.hpp"
#include "world/fruit/walking_collectible.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"
#include "world/setpieces/particle.hpp"

namespace gelatrix {

// On the ground: where walkers claim the cells they step into. Not the rider of an alien ship, which hovers with it,
// nor a worm under the floor, nor a falling particle, which claims no cell and bursts on whatever stands in its own.
bool isOnTheGround(Renderable& object) {
    if (!object.asWalker() || dynamic_cast<Particle*>(&object)) return false;
    if (Player* player = object.asPlayer(); player && player->alienShip) return false;
    // A worm holds its cell from the moment it bursts out, before it has climbed all the way out.
    if (auto* worm = dynamic_cast<WormEnemy*>(&object)) return !worm->isUnderground();
    return object.altitude == 0;
}

namespace {

bool isOnLine(double position, double offset) {
    const double cells = (position - offset) / TILE_SIZE;
    return std::abs(cells - std::round(cells)) * TILE_SIZE < 1e-6;
}

// A walker stands on its anchors (the middle of a cell's top edge), and a fruit on the corners of its cells; mid-step
// it is between two of them along one axis, so on its row or on its column.
bool isOnARowOrAColumn(const Renderable& object, bool corners) {
    const double column = corners ? 0 : TILE_SIZE / 2.0;
    return isOnLine(object.x, column) || isOnLine(object.y, 0);
}

// A walker that a cactus shoved part-way through a step goes on to the anchor of the cell it was shoved into, and
// makes up its offset across the new way as it goes, as fast as it goes along it: until it is back on the line, that
// offset is no larger than the way left to the anchor. It is as large when the shove came as a step at right angles
// to it began, and the walker goes straight across the corner to its new cell.
bool isMakingUpAShove(Renderable& object) {
    Walker* walker = object.asWalker();
    if (!walker || walker->walkedOutTimer == 0 || !walker->isMoving()) return false;
    const Point anchor = walker->cell.anchor();
    const bool horizontal = isHorizontal(walker->moveDirection);
    const double along = std::abs(horizontal ? anchor.x - object.x : anchor.y - object.y);
    const double across = std::abs(horizontal ? anchor.y - object.y : anchor.x - object.x);
    constexpr double ROUNDING = 1e-6;
    return across <= along + ROUNDING;
}

// Which walkers may leave their rows and columns, and when: each of these flies through the air.
// - The jumping enemy, from the moment it climbs until it has come down (its jump glides over a cell).
// - A falling particle while it rises out of its crater, from wherever in the crater it was launched.
// - The alien ship, which flies straight at its goal when it flies home or drops in, and its rider with it.
// - A walker shoved by a cactus while it was between two cells, until it is back on its new line.
// Everything else keeps to them: a cannon flight, the cow's and the drill's charges, the sponge's dashes, the
// snowballs, the worm under the floor, the fly above it, the boot's hops and the fruit's hops all go along one row
// or one column, and a telepad or the cherries put what they carry on an anchor at once.
bool mayLeaveItsLines(Renderable& object) {
    if (auto* jumper = dynamic_cast<FlyingEnemy*>(&object)) return jumper->isFlying();
    if (auto* particle = dynamic_cast<Particle*>(&object)) return particle->isRising();
    if (dynamic_cast<AlienShip*>(&object)) return true;
    if (Player* player = object.asPlayer(); player && player->alienShip) return true;
    return isMakingUpAShove(object);
}

// Which walkers on the ground may be drawn more than a cell from the anchor of the cell they hold, and when:
// - the jumping enemy in its jump, which takes the cell that it lands on, two cells on, as it climbs.
// Everything else is drawn at most a step from its cell: a step starts on the anchor next to it, a telepad and a shove
// move a walker's cell one step or put it on its new anchor at once, and what holds a walker still holds its cell too.
bool mayBeDrawnFarFromItsCell(Renderable& object) {
    if (auto* jumper = dynamic_cast<FlyingEnemy*>(&object)) return jumper->isFlying();
    return false;
}

}  // namespace

std::optional<std::string> RuleChecker::checkWalkers(Level&) {
    for (Renderable* creature : creatures) {
        if (!isOnARowOrAColumn(*creature, !creature->asWalker()) && !mayLeaveItsLines(*creature))
            return breach(*creature, "is off its row and its column");
    }
    return std::nullopt;
}

std::optional<std::string> RuleChecker::checkDrawnOnTheirCells(Level&) {
    for (Renderable* creature : creatures) {
        if (!isOnTheGround(*creature) || mayBeDrawnFarFromItsCell(*creature)) continue;
        const Point anchor = creature->cell.anchor();
        const double away = std::max(std::abs(creature->x - anchor.x), std::abs(creature->y - anchor.y));
        constexpr double ROUNDING = 1e-6;
        if (away > TILE_SIZE + ROUNDING)
            return breach(*creature, fmt::format("is drawn {} px from the anchor of its cell", away));
    }
    return std::nullopt;
}

// A worm's mound shows only while it is under the floor.
std::optional<std::string> RuleChecker::checkWorms(Level&) {
    for (Renderable* creature : creatures) {
        auto* worm = dynamic_cast<WormEnemy*>(creature);
        if (worm && worm->currentLabel().ends_with("Bump") && !worm->isUnderground())
            return breach(*worm, "shows its mound above the floor");
    }
    return std::nullopt;
}

namespace {

// How far a walker on the ground, a worm under the floor or a walking fruit may move in a frame by its own pace, if
// that binds it now; a shoved walker slides to its new cell at the slide's pace. What moves faster by its rules:
// - the jumping enemy in its jump, which climbs, glides and comes down at speeds of its own;
// - the alien, which is drawn where its disguise is, and the disguise is held to its own pace;
// - a dead player, which is laid on the anchor of its cell as it is squashed;
// - and those below, sent on or split.
// Everything else that seems faster goes at its own pace all the same: a cannon flight, the cow's and the boot's hops,
// the drill's charge and the crocodile hatched from an egg are each the walker's pace while they last.
std::optional<double> paceOf(Renderable& object) {
    if (auto* fruit = dynamic_cast<WalkingCollectible*>(&object)) return fruit->pace();
    Walker* walker = object.asWalker();
    if (!walker || object.dead || dynamic_cast<AlienEnemy*>(&object)) return std::nullopt;
    if (auto* jumper = dynamic_cast<FlyingEnemy*>(&object); jumper && jumper->isFlying()) return std::nullopt;
    auto* worm = dynamic_cast<WormEnemy*>(&object);
    if (!isOnTheGround(object) && !(worm && worm->isUnderground())) return std::nullopt;
    return walker->isShoved() ? std::max(walker->pace(), Walker::SHOVE_SPEED) : walker->pace();
}

// A telepad puts a walker that steps onto it on the anchor of its partner's cell at once, and a blueberry that ends its
// split moves to the corner of the cell on its right; either may start its next step there in the same frame.
bool isPutElsewhereByItsRules(Level& level, Renderable& object, Cell from, bool wasSplitting) {
    if (wasSplitting) return object.position() == from.step(Direction::Right).corner();
    const Cell at = Cell::containing(object.position());
    const Tile& tile = level.tileGrid.getTile(at);
    return object.asWalker() && object.position() == at.anchor() && tile.telepad &&
           tile.telepad->otherTile().cell == from;
}

}  // namespace

// From one frame of the level to the next, on either axis.
std::optional<std::string> RuleChecker::checkPaces(Level& level) {
    std::optional<std::string> found;
    std::map<const Renderable*, Paced> now;
    for (Renderable* creature : creatures) {
        const auto pace = paceOf(*creature);
        if (!pace) continue;
        const auto before = paced.find(creature);
        if (before != paced.end() && !before->second.object.expired() && before->second.frame + 1 == levelFrame &&
            !found) {
            const Paced& was = before->second;
            const double moved = std::max(std::abs(creature->x - was.at.x), std::abs(creature->y - was.at.y));
            // Its pace may change in the frame, before it moves or after.
            const double allowed = std::max(*pace, was.pace);
            constexpr double ROUNDING = 1e-6;
            if (moved > allowed + ROUNDING && !isPutElsewhereByItsRules(level, *creature, was.cell, was.splitting))
                found = breach(*creature, fmt::format("jumps {} px in a frame at a pace of {}", moved, allowed));
        }
        const bool splits = dynamic_cast<SplittingCollectible*>(creature) && creature->currentLabel() == "Split";
        now[creature] = {creature->weak_from_this(), creature->position(), creature->cell, *pace, levelFrame, splits};
    }
    paced = std::move(now);
    return found;
}

namespace {

// Whether no step can take it that way: the cell there is a wall, or held by ice or by another that lives; to a
// wandering bucket, a cell that stops players, which it keeps out of; and to a big sponge or an egg, a tall cell.
bool isClosed(Level& level, const Renderable& object, Direction way) {
    const Tile& next = level.tileGrid.getTile(object.cell.step(way));
    const auto* bucket = dynamic_cast<const BucketEnemy*>(&object);
    const auto* sponge = dynamic_cast<const SpongeEnemy*>(&object);
    const bool keepsOutOfTallCells = (sponge && sponge->isBig()) || dynamic_cast<const EggEnemy*>(&object);
    return next.wall || next.isTaken() || (next.invisibleTile && bucket && bucket->wanders()) ||
           (next.tall && keepsOutOfTallCells);
}

// Whether every way is closed to it, or, to the random walk, holds a fruit in view: a wanderer counts such a cell as
// blocked, and turns back and forth between ways that its step refuses.
bool isBoxedIn(Level& level, const Renderable& object) {
    return std::ranges::all_of(DIRECTIONS, [&](Direction way) {
        return isClosed(level, object, way) || level.tileGrid.getTile(object.cell.step(way)).hasVisibleFruit();
    });
}

// Whether it keeps to a path, and both ways along its row or its column are closed.
bool isBlockedOnItsPath(Level& level, Renderable& object) {
    const auto bothWays = [&](Direction way) {
        return isClosed(level, object, way) && isClosed(level, object, reverseOf(way));
    };
    const Walker* walker = object.asWalker();
    return walker && !walker->pathPoints.empty() && (bothWays(Direction::Up) || bothWays(Direction::Left));
}

// A walker may tread on the spot for a while between its steps by its rules, showing a walking label: the cow and the
// boot between their hops, for up to two hops when the cell that a boot chose is still held as it decides again (some
// 24 frames). Which walkers may stand so for longer, and when:
// - a player, or an alien's disguise as one, which goes where it is steered and keeps the look of its last step while
//   it stands;
// - an egg that noticed another beside it, which waits for an egg that walks to find it;
// - a walker boxed in, which treads on the spot until a way opens, as does a wanderer whose only open ways hold a fruit
//   in view, and one that keeps to its path, such as the balloon kid, blocked both ways along a row or a column;
// - a chaser that has walked in on a player once the level is won: the player no longer dies of it, and a chaser stops
//   on the cell of the player that it has reached.
bool mayWalkOnTheSpot(Level& level, Renderable& object) {
    if (object.asPlayer()) return true;
    if (auto* egg = dynamic_cast<EggEnemy*>(&object); egg && egg->isWaiting()) return true;
    const auto onIt = [&](const auto& player) { return !player->dead && player->cell == object.cell; };
    return isBoxedIn(level, object) || isBlockedOnItsPath(level, object) ||
           (level.won && std::ranges::any_of(level.players, onIt));
}

}  // namespace

std::optional<std::string> RuleChecker::checkWalkingOnTheSpot(Level& level) {
    constexpr int LONGEST_STAND = 30;
    // Only the frames in which the level ran.
    if (level.frameNumber == standingFrame) return std::nullopt;
    standingFrame = level.frameNumber;
    std::optional<std::string> found;
    std::map<const Renderable*, Standing> now;
    for (Renderable* creature : creatures) {
        if (!creature->currentLabel().ends_with("Walk") || mayWalkOnTheSpot(level, *creature)) continue;
        const auto before = standing.find(creature);
        int frames = 0;
        if (before != standing.end() && !before->second.object.expired() && before->second.at == creature->position())
            frames = before->second.frames + 1;
        if (frames == LONGEST_STAND + 1 && !found)
            found = breach(*creature,
                           fmt::format("walks on the spot for {} frames as {}", frames, creature->currentLabel()));
        now[creature] = {creature->weak_from_this(), creature->position(), frames};
    }
    standing = std::move(now);
    return found;
}

}  // namespace gelatrix
