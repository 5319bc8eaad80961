#include "world/enemies/worm_enemy.hpp"

#include <algorithm>
#include <cmath>

#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double CRAWLING_SPEED = 1.2;
constexpr double TUNNELLING_SPEED = 4.4;
constexpr double UNDERGROUND_ALTITUDE = -1;
constexpr double BITE_REACH = 5;
constexpr int STEPS_PER_CRAWL = 8;
constexpr int HOLD_TIME = 10;

// After so many frames underground it settles for a block of ice, and then for fresh air.
constexpr int PATIENCE_UNDER_ICE = 300;
constexpr int PATIENCE = 500;

// Frames of the animations. From `SUNK` on, the dive shows only the hole and the dirt that it throws up.
constexpr int PLUNGE = 27;
constexpr int SUNK = 33;
constexpr int GULP = 9;

// The worm can neither pass under such a cell nor come up through it.
bool isPlated(const Tile& tile) {
    return tile.metalTile || tile.telepad;
}

}  // namespace

WormEnemy::WormEnemy(const Art& art, Level& level, Cell cell) : Enemy(art, level, cell) {
    crawlOn();
    diveCounter = level.random.below(STEPS_PER_CRAWL / 2);
    level.wormEnemyList.push_back(this);
    level.roamers.enter(*this);
}

void WormEnemy::update() {
    if (diveCounter >= STEPS_PER_CRAWL) {
        diveCounter = 0;
        state = State::Diving;
    }

    moveSpeed = state == State::Underground ? TUNNELLING_SPEED : CRAWLING_SPEED;
    if (isTravelling()) movement();
    if (isTravelling() && !isMoving()) {
        speedFactor = 1;
        useTelepad();
        if (state == State::Underground) tunnelOn();
        else crawlOn();
    }
    frameControl();

    if (state == State::Diving) dive();
    if (state == State::Underground) lurk();
    else if (state == State::Surfacing) surface();
}

void WormEnemy::crawlOn() {
    if (!getTileUnderneath().metalTile) ++diveCounter;
    // It dives where it stands, in the cell that it holds and is seen in, and sets out again underground.
    if (diveCounter >= STEPS_PER_CRAWL) return;
    if (isOnPlayer(Field::Path)) wander();
    else chase(Field::Path);
}

void WormEnemy::tunnelOn() {
    visible = true;
    Tile& tile = getTileUnderneath();
    if (playerAbove() || (bumpTimer > (tile.ice() ? PATIENCE_UNDER_ICE : PATIENCE) && canSurfaceIn(tile))) {
        delayTimer = 1;
        return;
    }
    level.tileGrid.bounceUp(tile);
    chase(Field::Underground);
}

void WormEnemy::dive() {
    const int frame = animation().currentFrame();
    if (frame == PLUNGE) {
        fadeOutShadow();
        level.effects.playSound("worm_dig", 1.2);
    }
    // Once the last of it has gone into the hole it is under the floor, where it kills nobody and holds no cell: a
    // player who walks in walks over the hole as it closes.
    if (!below && (frame >= SUNK || animation().onLastFrame())) goUnder();
    if (!animation().onLastFrame()) return;
    state = State::Underground;
    bumpTimer = 1;
    visible = false;
}

void WormEnemy::goUnder() {
    below = true;
    altitude = UNDERGROUND_ALTITUDE;
    releaseTile();
}

void WormEnemy::lurk() {
    ++bumpTimer;
    const bool holding = delayTimer > 0;  // and so it has not moved in this frame
    if (delayTimer == 0 && playerAbove()) delayTimer = 1;
    if (delayTimer == 0) return;
    // A player above may have stopped it part-way between two cells: it comes up in the one that it is seen in, not
    // in the one that it was heading for, which may hold another player, or ice. As it holds still it settles under
    // that cell at its own pace, so that it does not jump as it comes up.
    const Cell seen{static_cast<int>(std::floor(x / TILE_SIZE)), static_cast<int>(std::lround(y / TILE_SIZE))};
    if (holding) {
        const Point under = seen.anchor();
        const double pace = moveSpeed * speedFactor;
        x = x < under.x ? std::min(x + pace, under.x) : std::max(x - pace, under.x);
        y = y < under.y ? std::min(y + pace, under.y) : std::max(y - pace, under.y);
    }
    if (++delayTimer < HOLD_TIME) return;
    delayTimer = 0;
    Player* victim = playerAbove();
    if (!victim && !canSurfaceIn(level.tileGrid.getTile(seen))) return;
    moveDirection = Direction::None;
    placeOn(seen);
    burstOut(victim);
}

void WormEnemy::burstOut(Player* victim) {
    eatenPlayer = victim;
    IceTile* block = eatenPlayer ? nullptr : getTileUnderneath().ice();
    ateIce = block != nullptr;

    state = State::Surfacing;
    visible = true;  // it may not have shown itself since the dive
    below = false;
    above = eatenPlayer != nullptr;
    fadeInShadow();
    if (block) block->removeBlock();
    if (eatenPlayer) {
        eatenPlayer->getStuck();
        eatenPlayer->die();
    }
    // Out of the ground it holds its cell, as a walker on it does, though it does not step; else a ray could lay ice
    // over it as it comes up, or once it is up and has nowhere to go. It takes the cell from the player it swallows,
    // but from nothing that lives (see `canSurfaceIn`).
    claimTileIfFree();
    level.effects.playSound("worm_jump_out", 1.3);
    // Above the floor from this frame on, it is seen striking from this frame on.
    frameControl();
}

void WormEnemy::surface() {
    if (eatenPlayer && animation().currentFrame() == GULP) eatenPlayer->visible = false;
    if (!animation().onLastFrame()) return;
    state = State::Crawling;
    altitude = 0;
    above = false;
}

bool WormEnemy::isBelowPlayer(const Player& player) const {
    return !level.ended && !player.dead && !player.alienShip && !isPlated(getTileUnderneath()) &&
           isWithin(BITE_REACH, player);
}

Player* WormEnemy::playerAbove() const {
    const auto found = std::ranges::find_if(level.players, [this](auto& player) { return isBelowPlayer(*player); });
    return found == level.players.end() ? nullptr : found->get();
}

bool WormEnemy::canSurfaceIn(const Tile& tile) const {
    if (tile.ice()) return !tile.metalTile && !tile.ice()->coveredByGoo;
    // It does not come up inside a walker that has stepped onto it, or is stepping onto it, since it came along:
    // that cell is the walker's. It comes up under a player only to swallow it.
    return !isPlated(tile) && !tile.isTaken();
}

bool WormEnemy::freeAtTile(const Tile& tile) const {
    if (state != State::Underground) return Enemy::freeAtTile(tile);
    return !isPlated(tile) && (tile.ice() || Enemy::freeAtTile(tile));
}

bool WormEnemy::checkWalkable(Direction direction) {
    if (state != State::Underground) return Enemy::checkWalkable(direction);
    const Tile& next = getRelativeTile(direction);
    if (isPlated(next) || level.roamers.hasAnother(next.cell, *this)) return false;
    return next.ice() || Enemy::checkWalkable(direction);
}

void WormEnemy::frameControl() {
    if (state == State::Surfacing) return gotoAndPlay(eatenPlayer ? "EatPlayer" : ateIce ? "EatIce" : "MissPlayer");
    frameAction = state == State::Diving ? "Dive" : state == State::Underground ? "Bump" : "Walk";
    Enemy::frameControl();
}

}  // namespace gelatrix
