#include "world/enemies/projectile.hpp"

#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double SNOWBALL_SPEED = 10;
constexpr double SNOWBALL_VOLUME = 0.4;
constexpr double DASH_SPEED = 13;
constexpr double DASH_VOLUME = 0.5;

}  // namespace

Projectile::Projectile(const Art& art, Level& level, Cell cell, Direction direction, double speed, double burstVolume)
    : Walker(art, level, cell), burstVolume(burstVolume) {
    moveSpeed = speed;
    // Its maker throws it into an empty cell, which it holds at once: it may burst there on its first update, and
    // stand there until its burst ends.
    claimTileIfFree();
    // It is already where this step ends, so its first update arrives at once and looks at the next cell.
    moveDirection = lastDirection = direction;
    frameAction = "Spit";
    showFacing(frameAction);
    removeShadow();
}

void Projectile::update() {
    if (frameAction == "Spit" && animation().onLastFrame()) {
        frameAction = "Fly";
        setShadow("FruitShadow");
    }
    if (!isHitting()) movement();
    frameControl();
    if (isHitting() && animation().onLastFrame()) {
        dead = true;
        releaseTile();
    }
}

void Projectile::stepped() {
    if (checkWalkable(lastDirection)) return walk(lastDirection);
    burst();
    removeShadow();
}

bool Projectile::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    if (IceTile* block = next.ice()) return strike(*block);
    return next.player() || Walker::checkWalkable(direction);
}

void Projectile::walk(Direction direction) {
    if (Player* victim = getRelativeTile(direction).player()) {
        victim->die();
        burst();
    }
    Walker::walk(direction);
}

void Projectile::burst() {
    frameAction = "Hit";
    level.effects.playSound("snowball_hit", burstVolume);
}

SnowBall::SnowBall(const Art& art, Level& level, Cell cell, Direction direction)
    : Projectile(art, level, cell, direction, SNOWBALL_SPEED, SNOWBALL_VOLUME) {}

bool SnowBall::strike(IceTile& block) {
    block.wobble(lastDirection);
    return false;
}

Dash::Dash(const Art& art, Level& level, Cell cell, Direction direction)
    : Projectile(art, level, cell, direction, DASH_SPEED, DASH_VOLUME) {}

bool Dash::strike(IceTile& block) {
    block.quickBreakBlock();
    return true;
}

}  // namespace gelatrix
