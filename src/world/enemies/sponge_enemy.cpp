#include "world/enemies/sponge_enemy.hpp"

#include "world/enemies/corridor.hpp"
#include "world/enemies/projectile.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double SMALL_SPEED = 2;
constexpr double BIG_SPEED = 1.2;

// The hop onto a block keeps time with the walking animation.
constexpr int TAKE_OFF_FRAME = 9;
constexpr FrameRange RISING_FRAMES{12, 15};
constexpr double HOP_SPEED = 3.5;
constexpr double TAKE_OFF_LIFT = 4;
constexpr double RISE_SPEED = 3;

constexpr int SWELL_FRAME = 28;
constexpr int SINK_FRAME = 36;
constexpr double SINK_SPEED = 2;
constexpr int SPIT_FRAME = 35;

}  // namespace

SpongeEnemy::SpongeEnemy(const Art& art, Level& level, Cell cell) : Enemy(art, level, cell) {
    become(Form::Small);
    setShadow("FruitShadow");
}

void SpongeEnemy::become(Form next) {
    form = next;
    frameAction = std::array{"Walk", "Walk", "Absorb", "BigWalk", "Spit"}[static_cast<int>(form)];
    aboveOtherObjectOnTile = form == Form::Climbing || form == Form::Absorbing;
    if (form == Form::Small) moveSpeed = SMALL_SPEED;
    if (form == Form::Big) moveSpeed = BIG_SPEED;
}

void SpongeEnemy::update() {
    // It sits still to soak up and to spit; a shove's slide carries it all the same.
    if (form != Form::Absorbing && form != Form::Spitting) movement();
    if (form == Form::Climbing) updateClimb();
    if (!isMoving()) rest();
    frameControl();
    if (form == Form::Spitting) updateSpitting();
    if (form == Form::Absorbing) updateAbsorbing();
}

void SpongeEnemy::rest() {
    speedFactor = 1;
    if (form == Form::Small) wander();
    else if (form == Form::Climbing) become(Form::Absorbing);
    else if (form == Form::Big && hasTargetInCorridor(*this)) become(Form::Spitting);
    else if (form == Form::Big) chase(Field::Path);
}

void SpongeEnemy::updateClimb() {
    const int pose = animation().currentFrame();
    if (pose < TAKE_OFF_FRAME) {
        moveSpeed = 0;
    } else if (pose == TAKE_OFF_FRAME) {
        moveSpeed = HOP_SPEED;
        altitude += TAKE_OFF_LIFT;
    } else if (RISING_FRAMES.contains(pose)) {
        altitude += RISE_SPEED;
    }
}

void SpongeEnemy::updateAbsorbing() {
    if (!isMoving()) y = cell.anchor().y;  // but not while a shove slides it to another row
    if (animation().currentFrame() == SWELL_FRAME) soakUpBlock();
    if (animation().currentFrame() >= SINK_FRAME) altitude = std::max(0.0, altitude - SINK_SPEED);
    if (animation().onLastFrame()) become(Form::Big);
}

void SpongeEnemy::soakUpBlock() {
    // Goo does not melt: such a block would stand for ever on a cell that it no longer blocks. A block that breaks
    // already, as one does that a cactus smashed as it shoved the sponge off, is left to break.
    if (const auto block = tileToAbsorb.lock(); block && !block->isBreaking)
        block->coveredByGoo ? block->breakBlock(false) : block->meltBlock();
    setShadow("PlayerShadow");
    level.effects.playSound("sponge_absorbe", 0.8);
}

void SpongeEnemy::updateSpitting() {
    if (animation().currentFrame() == SPIT_FRAME) spit();
    if (animation().onLastFrame()) become(Form::Small);
}

void SpongeEnemy::spit() {
    setShadow("FruitShadow");
    const Tile& ahead = getRelativeTile(lastDirection);
    if (Player* victim = ahead.player()) victim->die();
    else if (!ahead.isEmpty()) return;
    level.addActive<Dash>("Dash", ahead.cell, lastDirection);
    level.effects.playSound("sponge_shoot", 0.8);
}

bool SpongeEnemy::canClimb(const Tile& tile) const {
    return form == Form::Small && tile.ice() && !tile.wall && !tile.tall;
}

bool SpongeEnemy::freeAtTile(const Tile& tile) const {
    return canClimb(tile) || (!tile.wall && (!tile.itemInside || tile.player()) && !tile.hasVisibleFruit());
}

bool SpongeEnemy::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    if (form == Form::Big && next.tall) return false;
    return canClimb(next) || Enemy::checkWalkable(direction);
}

void SpongeEnemy::walk(Direction direction) {
    if (const Tile& next = getRelativeTile(direction); canClimb(next) && mayStartStep(direction)) {
        tileToAbsorb = weak(*next.ice());
        become(Form::Climbing);
    }
    Enemy::walk(direction);
}

}  // namespace gelatrix
