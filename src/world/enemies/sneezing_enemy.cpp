/*
 * Alternates between chasing and attacking, with the name of the current animation as its state.
 * Rays already fired are updated first and in either state, so they run on after the boar walks
 * off. Particular animation frames trigger the shot and its sound, and the last frame returns it
 * to walking.
 */
#include "world/enemies/sneezing_enemy.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr double SPEED = 3;
constexpr int RESTS_BETWEEN_RAYS = 18;

// Each sneezer of a level starts its count ahead of the one before, so that they do not fire together.
constexpr int HEAD_START = 3;
// Keeps the start below RESTS_BETWEEN_RAYS: a count of 5 gives 15, and 6 gives 18 % 16 = 2. Even
// from 15, two rests still chase before the third attacks.
constexpr int HEAD_START_WRAPS = 16;

constexpr int SNEEZE_SOUND_FRAME = 30;
constexpr int SNEEZE_FRAME = 43;
constexpr int SLAP_FRAME = 33;

}  // namespace

SneezingEnemy::SneezingEnemy(const Art& art, Level& level, Cell cell)
    : Enemy(art, level, cell), countSneeze(level.count<SneezingEnemy>() * HEAD_START % HEAD_START_WRAPS) {
    moveSpeed = SPEED;
}

void SneezingEnemy::update() {
    iceRayArray.update();
    if (isWalking()) movement();
    if (!isMoving()) speedFactor = 1;
    if (!isMoving() && isWalking()) rest();
    frameControl();
    if (!isWalking()) updateAttack();
}

void SneezingEnemy::rest() {
    if (++countSneeze < RESTS_BETWEEN_RAYS) return chase(Field::Path);
    countSneeze = 0;
    frameAction = getRelativeTile(lastDirection).isEmpty() ? "Sneeze" : "Break";
}

void SneezingEnemy::updateAttack() {
    const int pose = animation().currentFrame();
    if (frameAction == "Sneeze") {
        if (pose == SNEEZE_SOUND_FRAME) level.effects.playSound("boar_sneeze", 1.2);
        if (pose == SNEEZE_FRAME) shoot();
    } else if (pose == SLAP_FRAME) {
        shoot();
        level.sounds.playSound("squid_slap");
    }
    if (animation().onLastFrame()) frameAction = "Walk";
}

}  // namespace gelatrix
