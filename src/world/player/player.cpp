// What happens to a player. player_input.cpp has what its keys do.

#include "world/player/player.hpp"

#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/floors/campfire.hpp"
#include "world/floors/pads.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr double WALKING_SPEED = 6;
constexpr int SHOOT_FRAMES = 12;
constexpr int BREAK_FRAMES = 15;
constexpr int TELEPAD_STALL = 25;
constexpr int SQUASH_STARTS = 80;  // of the death animation
constexpr int OUT_OF_THE_BARREL = 3;
constexpr double CLONE_REACH = 28;

}  // namespace

Player::Player(const Art& art, Level& level, Cell cell, int number, AlienEnemy* alienEnemy)
    : Walker(art, level, cell),
      number(number),
      flavor(*std::ranges::find(FLAVORS, className(), &Flavor::artClass)),
      score(level.random),
      alienEnemy(alienEnemy),
      controls(number) {
    moveSpeed = WALKING_SPEED;
    claimTile();
}

void Player::update() {
    if (dead) return frameControl();
    if (countStuck > 0 && --countStuck == 0) stuck = false;

    if (!transitionBullet) {
        keyUpdate();
        iceRayArray.update();
        if (!stuck && !dead) movement();
    }
    frameControl();

    if (!transitionBullet) {
        if (isMoving()) {
            frameAction = onIce ? "Slide" : "Walk";
        } else {
            if (!level.tileGrid.pathFound) level.tileGrid.findPath();
            speedFactor = 1;
            // One that stands where its telepad kept it goes as soon as the partner pad clears.
            if (alienShip || cannon) waitingOnTelepad = false;
            else if (waitingOnTelepad && !stuck) waitingOnTelepad = !useTelepad();
        }
        onIce = false;
        if (shootFrame) updateFiring();
    } else if (animation().onLastFrame()) {
        transitionBullet = false;
        moveDirection = Direction::None;
        frameAction = "Walk";
    }

    if (isClone() && !alienShip) checkContactCloneWithPlayers();
}

void Player::updateFiring() {
    if (shootFrameTimer < (shootBreak ? BREAK_FRAMES : SHOOT_FRAMES)) {
        if (++shootFrameTimer == 1) iceRayArray.fire(level, cell, lastDirection);
        return;
    }
    shootFrame = shootDirectionChecked = false;
    shootFrameTimer = 0;
    if (shootBreak) lastDirection = Direction::Down;
}

void Player::frameControl() {
    if (currentLabel() == "Win") return;
    if (dead) {
        gotoAndPlay("Die");
        if (std::exchange(squashed, false)) animation().gotoAndPlay(SQUASH_STARTS);
    } else if (level.isCompleted()) {
        gotoAndPlay("Win");
    } else if (isBullet() || transitionBullet) {
        showFacing(frameAction = isBullet() ? "Bullet" : "BulletHit");
    } else if (!shootFrame) {
        showFacing(frameAction);
    } else if (!shootDirectionChecked) {
        chooseFiringPose();
    }
}

void Player::chooseFiringPose() {
    const Tile& ahead = getRelativeTile(lastDirection);
    if (ahead.isEmpty() || ahead.ice()) {
        shootBreak = ahead.ice() != nullptr;
        showFacing(shootBreak ? "Break" : "Shoot");
    } else if (ahead.wall) {
        shootFrame = shootBreak = false;
        shootFrameTimer = 0;
    }
    // A firing that a wall cancels must not leave the next one without its pose.
    shootDirectionChecked = shootFrame;
}

bool Player::onCue(std::string_view cue) {
    if (cue == "kickSound") level.sounds.playSound("icecream_kick");
    else if (cue == "checkLayerOnDeath") below |= !getTileUnderneath().isPad();
    else return false;
    return true;
}

bool Player::shouldAppearAsAlien() const {
    return currentLabel().ends_with("Stand") || currentLabel() == "Die" || currentLabel() == "Win";
}

bool Player::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    // A disguise may walk in on a real player, but two aliens never stand in one cell: not even for the few frames in
    // which a player who walked in on the other alien's disguise is still out of its reach.
    if (isClone() && level.alienStandsIn(cell.step(direction), alienEnemy)) return false;
    if (next.walker() && next.walker()->letsIn(*this)) return true;
    if (isBullet() && next.smashIce()) return true;
    return Walker::checkWalkable(direction) && !next.invisibleTile;
}

void Player::walk(Direction direction) {
    Walker* occupant = getRelativeTile(direction).walker();
    const bool killed = occupant && occupant->killsOnEntry(*this);
    if (killed) die();
    Walker::walk(direction);
    // What killed it keeps its cell: else a ray could lay ice over it, or another walker step in, while it stands.
    if (killed && altitude == 0) getTileUnderneath().itemInside = occupant;
    hasWalkedOutOfBeam = true;
}

void Player::stepped() {
    const Tile& tile = getTileUnderneath();
    if (onIce && tile.iceFloor) tile.iceFloor->shine();
    level.tileGrid.pathFound = false;
    if (tile.campfire) tile.campfire->burn(*this);

    if (tile.telepad && onTelepad) {
        stuck = true;
        countStuck = TELEPAD_STALL;
    }
    // Even when its partner is taken, and it is not sent on.
    onTelepad = tile.telepad != nullptr;
    waitingOnTelepad = onTelepad && !useTelepad();

    if (isBullet() && ++countBullet == OUT_OF_THE_BARREL) visible = true;
}

void Player::bulletShoot() {
    constexpr double FLYING_SPEED = 26;
    countBullet = 1;
    visible = false;
    moveSpeed = FLYING_SPEED;
}

void Player::flyOn() {
    if (isMoving()) return;
    if (checkWalkable(lastDirection)) return walk(lastDirection);
    countBullet = 0;
    visible = true;
    moveSpeed = WALKING_SPEED;
    transitionBullet = true;
    level.camera.screenShake({4, 4});
    level.effects.playSound("wall_hit", 0.8);
}

void Player::checkContactCloneWithPlayers() {
    for (const auto& victim : level.players) {
        if (victim->dead || !isWithin(CLONE_REACH, *victim)) continue;
        victim->die(Death::Squashed);
        alienEnemy->beHappy();
        if (!victim->dead) continue;
        victim->moveTo(Cell::containing(victim->position()).anchor());
        // What squashed a player that walked in on it keeps its cell, as what kills a player does.
        claimTileIfFree();
    }
}

void Player::withdraw() {
    for (AlienShip* ship : level.alienShipList) ship->forget(*this);
    level.tileGrid.forget(*this);
    removeFromParent();
}

void Player::die(Death death) {
    constexpr int FAILS_SOONER_IN_A_SHIP = 50;

    if (dead) return;
    if (frameAction == "Bullet") visible = true;
    if (level.ended || (alienShip && death != Death::InShip)) return;
    dead = true;
    squashed = death == Death::Squashed;

    for (AlienShip* ship : level.alienShipList) ship->onDeathOf(*this);
    level.tileGrid.pathFound = false;
    level.sounds.playSound("ice_cream_hurt");
    level.camera.glide();
    if (isClone()) return;
    level.lastPlayerKilled = this;
    if (std::ranges::all_of(level.players, &Player::dead)) level.failedTime = alienShip ? FAILS_SOONER_IN_A_SHIP : 1;
}

}  // namespace gelatrix
