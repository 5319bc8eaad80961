#include "world/enemies/boot_enemy.hpp"

#include <algorithm>

#include "world/enemies/alien_ship.hpp"
#include "world/enemies/corridor.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

// How it goes for a player on foot, or for one in a ship.
struct BootEnemy::Attack {
    double range;
    double riseSpeed;
    double altitude;
    int pauseTime;
    double fallSpeed;
};

namespace {

constexpr double HOP_SPEED = 4.6;
constexpr FrameRange HOP_FRAMES{5, 12};
constexpr int TIME_BETWEEN_ATTACKS = 90;

constexpr int TAKE_OFF_FRAME = 20;
constexpr double SPIN_SPEED = 9;
constexpr int SHORTEST_SPIN = 6;
constexpr int LONGEST_SPIN = 22;
constexpr int FALL_FRAME = 7;

// Between these altitudes, a stomp catches the ships around it.
constexpr double SHIPS_ABOVE = 40;
constexpr double SHIPS_BELOW = 80;

}  // namespace

const BootEnemy::Attack& BootEnemy::attackOn(const Player& player) {
    static constexpr Attack ON_FOOT{.range = 108, .riseSpeed = 7, .altitude = 70, .pauseTime = 10, .fallSpeed = 24};
    static constexpr Attack IN_SHIP{.range = 144, .riseSpeed = 12, .altitude = 130, .pauseTime = 5, .fallSpeed = 35};
    return player.alienShip ? IN_SHIP : ON_FOOT;
}

void BootEnemy::begin(Phase next) {
    phase = next;
    timer = 1;
}

void BootEnemy::update() {
    // A phase that ends hands over to the next within the frame.
    if (phase == Phase::Hop && !updateHop()) return;
    if (phase == Phase::Jump && !updateJump()) return;
    if (phase == Phase::Spin) updateSpin();
    if (phase == Phase::Hover) updateHover();
    if (phase == Phase::Stomp) updateStomp();
    frameControl();
}

bool BootEnemy::updateHop() {
    moveSpeed = HOP_FRAMES.contains(animation().currentFrame()) ? HOP_SPEED : 0;
    movement();
    if (!isMoving()) {
        // Between hops it treads on the spot, and so keeps its facing; but not while a shove still carries it to its
        // cell, since a step that way would put it on its cell's anchor at once.
        if (!isShoved()) moveDirection = lastDirection;
        useTelepad();
    }
    ++timer;
    if (frameAction != "Walk" || !animation().onLastFrame()) return true;
    // A hop carries it just one cell; after a shove it may take another to reach its cell.
    if (!isOnAnchor()) return true;

    targetPlayer = timer > TIME_BETWEEN_ATTACKS ? checkPlayerProximity() : nullptr;
    if (!targetPlayer) {
        chase(Field::Path);
        return true;
    }
    moveDirection = saveSpinDirection = straightWay(cell, targetPlayer->cell);
    begin(Phase::Jump);
    return false;
}

bool BootEnemy::updateJump() {
    lastDirection = saveSpinDirection;
    if (frameAction == "Jump" && animation().currentFrame() >= TAKE_OFF_FRAME) {
        releaseTile();
        altitude += attackOn(*targetPlayer).riseSpeed;
    } else if (targetPlayer->dead) {
        begin(Phase::Hop);
        return false;
    }
    if (altitude >= attackOn(*targetPlayer).altitude) {
        begin(Phase::Spin);
        toStomp = false;
        turnedBack = false;
        level.effects.playSound("boot_spin");
    }
    return true;
}

void BootEnemy::updateSpin() {
    moveSpeed = SPIN_SPEED;
    movement();
    ++timer;
    if (hasPassedTarget() || timer > LONGEST_SPIN || isOverPrey()) toStomp = true;
    if (timer < SHORTEST_SPIN || !freeAtTile(getTileUnderneath())) toStomp = false;

    if (isMoving()) return;
    if (!toStomp && checkWalkable(saveSpinDirection)) {
        walk(saveSpinDirection);
    } else if (!freeAtTile(getTileUnderneath()) && !turnedBack && checkWalkable(reverseOf(saveSpinDirection))) {
        // Stopped by a wall over a cell that it may not come down on, it flies back the way it came, once.
        turnedBack = true;
        saveSpinDirection = reverseOf(saveSpinDirection);
        walk(saveSpinDirection);
    } else {
        begin(Phase::Hover);
    }
}

void BootEnemy::updateHover() {
    if (++timer <= attackOn(*targetPlayer).pauseTime) return;
    begin(Phase::Stomp);
    placeOn(cell);
    lastDirection = Direction::Left;
}

void BootEnemy::updateStomp() {
    if (altitude > 0) {
        if (animation().currentFrame() >= FALL_FRAME) altitude -= attackOn(*targetPlayer).fallSpeed;
        if (altitude > SHIPS_ABOVE && altitude < SHIPS_BELOW) blowUpShips();
        if (altitude <= 0) land();
    }
    // What stepped in under it in the air keeps its cell.
    if (altitude == 0) claimTileIfFree();

    if (frameAction != "Stomp" || !animation().onLastFrame()) return;
    begin(Phase::Hop);
    chase(Field::Path);
}

Player* BootEnemy::checkPlayerProximity() const {
    Player* nearest = nullptr;
    double nearestDistance = 0;
    for (const auto& player : level.players) {
        if (player->dead || (player->cell.x != cell.x && player->cell.y != cell.y)) continue;
        const double away = std::hypot(player->x - x, player->y - y);
        if (away <= TILE_SIZE || away > attackOn(*player).range || (nearest && away >= nearestDistance)) continue;
        nearest = player.get();
        nearestDistance = away;
    }
    return nearest;
}

// The target has left the line of flight, and the boot is level with it or beyond.
bool BootEnemy::hasPassedTarget() const {
    const Cell forward = Cell{}.step(saveSpinDirection);
    const Cell toTarget{targetPlayer->cell.x - cell.x, targetPlayer->cell.y - cell.y};
    const int ahead = toTarget.x * forward.x + toTarget.y * forward.y;
    const int aside = toTarget.x * forward.y + toTarget.y * forward.x;
    return aside != 0 && ahead <= 0;
}

bool BootEnemy::isOverPrey() const {
    if (!targetPlayer->alienShip) return getTileUnderneath().realPlayer();
    return AlienShip::riderOver(*this);
}

void BootEnemy::blowUpShips() {
    for (AlienShip* ship : level.alienShipList) {
        const bool inReach = std::abs(ship->cell.x - cell.x) <= 1 && std::abs(ship->cell.y - cell.y) <= 1;
        if (inReach && (!ship->playerInside || ship->realRider())) ship->explode();
    }
}

void BootEnemy::land() {
    altitude = 0;
    if (Player* victim = getTileUnderneath().realPlayer()) {
        victim->die(Player::Death::Squashed);
        victim->below = victim->dead;  // nobody dies once the level has ended
    }
    // It takes the cell of the block that it smashes, as every breaker does that goes on into the cell of its block:
    // what steps in as the block falls apart meets the boot.
    if (getTileUnderneath().smashIce()) claimTile();
    level.effects.playSound("narwhal_hit", 1.2);
}

bool BootEnemy::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    // On foot it keeps out from under another in the air, which may come down where it is, as it keeps from coming
    // down where another does.
    if (phase == Phase::Hop) return !isLandingSiteOfAnother(next, true) && Enemy::checkWalkable(direction);
    return !next.tall && !next.wall;
}

bool BootEnemy::freeAtTile(const Tile& tile) const {
    if (phase == Phase::Hop) return Enemy::freeAtTile(tile);
    return !isLandingSiteOfAnother(tile, false) && (tile.ice() || Enemy::freeAtTile(tile));
}

// A boot that has risen holds no cell until it has landed, and it comes down where it is when it hovers: over the cell
// that it rose from, if its spin finds no way. In the air only one that hovers or stomps is sure to come down there.
bool BootEnemy::isLandingSiteOfAnother(const Tile& tile, bool anyInTheAir) const {
    return std::ranges::any_of(level.activeArray, [&](const auto& object) {
        const auto* other = dynamic_cast<const BootEnemy*>(object.get());
        const bool comesDown = other && (other->phase == Phase::Hover || other->phase == Phase::Stomp ||
                                         (anyInTheAir && other->phase != Phase::Hop));
        return comesDown && other != this && !other->dead && other->cell == tile.cell;
    });
}

void BootEnemy::frameControl() {
    frameAction = std::array{"Walk", "Jump", "Spin", "Spin", "Stomp"}[static_cast<int>(phase)];
    if (phase == Phase::Hop || phase == Phase::Jump) Enemy::frameControl();
    else gotoAndPlay(frameAction);
}

}  // namespace gelatrix
