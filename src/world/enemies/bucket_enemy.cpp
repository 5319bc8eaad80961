/*
 * At each rest the pail either starts a throw or looks for its next step. During a throw it stands
 * still, and the animation's frames decide when the snowball leaves and when walking resumes.
 */
#include "world/enemies/bucket_enemy.hpp"

#include "world/enemies/corridor.hpp"
#include "world/enemies/projectile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double SPEED = 2;
constexpr int RESTS_BETWEEN_THROWS = 3;
constexpr int THROW_FRAME = 26;

}  // namespace

BucketEnemy::BucketEnemy(const Art& art, Level& level, Cell cell, Manner manner)
    : Enemy(art, level, cell), manner(manner) {
    moveSpeed = SPEED;
}

void BucketEnemy::update() {
    if (!shooting) movement();
    if (!isMoving()) speedFactor = 1;
    if (!isMoving() && !shooting) rest();
    frameControl();
    // Runs after frameControl, so that the frames it reads are those of the throw and not of the
    // walk before it.
    if (shooting) updateThrow();
}

void BucketEnemy::rest() {
    // The first two rests after a throw do not look down the corridor; from the third on, each
    // rest looks until a throw starts.
    if (++countShoot >= RESTS_BETWEEN_THROWS && hasTargetInCorridor(*this)) {
        shooting = true;
        countShoot = 0;
    } else if (manner == Manner::Chaser) {
        chase(Field::Path);
    } else {
        wander();
    }
}

void BucketEnemy::updateThrow() {
    if (animation().currentFrame() == THROW_FRAME) shoot();
    if (animation().onLastFrame()) shooting = false;
}

void BucketEnemy::shoot() {
    // The cell was empty when the throw began, but may have been entered since. If neither empty
    // nor holding a player, it gets no snowball.
    const Tile& ahead = getRelativeTile(lastDirection);
    if (ahead.isEmpty()) {
        level.addActive<SnowBall>("SnowBall", ahead.cell, lastDirection);
        level.effects.playSound("bucket_shoot", 0.8);
    } else if (Player* victim = ahead.player()) {
        victim->die();
    }
}

bool BucketEnemy::checkWalkable(Direction direction) {
    if (manner == Manner::Wanderer && getRelativeTile(direction).invisibleTile) return false;
    return Enemy::checkWalkable(direction);
}

void BucketEnemy::frameControl() {
    if (shooting) showFacing("Shoot");
    else if (!isMoving() && manner == Manner::Chaser) gotoAndPlay("Stand");
    else Enemy::frameControl();
}

}  // namespace gelatrix
