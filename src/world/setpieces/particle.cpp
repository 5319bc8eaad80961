#include "world/setpieces/particle.hpp"

#include <algorithm>

#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double LAUNCH_ALTITUDE = 80;
constexpr double RISING_SPEED = 20;
constexpr double OUT_OF_SIGHT = 1000;
constexpr int FALL_STARTS = 60;
constexpr double FALLING_SPEED = 14;
constexpr double TOP_OF_A_BLOCK = 20;

}  // namespace

Particle::Particle(const Art& art, Level& level, Cell cell, Matter matter) : Walker(art, level, cell), matter(matter) {
    altitude = LAUNCH_ALTITUDE;
    setShadow("FruitShadow");
    gotoAndPlay("Shoot");
}

void Particle::update() {
    if (currentLabel() == "Hit") {
        dead = animation().onLastFrame();
        if (dead) level.removeStatic(*std::exchange(warning, nullptr));
        return;
    }

    if (countOut == 0) altitude += RISING_SPEED;
    else if (countOut == FALL_STARTS) startFall();
    else if (countOut > FALL_STARTS) fall();
    if (altitude > OUT_OF_SIGHT) ++countOut;
}

void Particle::startFall() {
    const Tile* target = matter == Matter::Lava ? level.tileGrid.getRandomTile() : level.tileGrid.getRandomEmptyTile();
    dead = !target;
    if (dead) return;

    gotoAndPlay("Fall");
    if (std::exchange(first, false)) level.effects.playSound("falling_sound", 0.7);
    placeOn(target->cell);
    shadowMC = level.art.make("particle_shadow");
    shadowLocal = shadowSize();  // which puts the clip's origin on the blob's own
    level.cast.addChild(shadowMC);
    // From the row below, the sign is drawn over whatever stands on the cell.
    warning = &level.addStatic<StaticObject>("warning_sign", cell.step(Direction::Down));
}

void Particle::fall() {
    altitude -= FALLING_SPEED;
    Tile& tile = getTileUnderneath();
    if (altitude <= TOP_OF_A_BLOCK && tile.ice()) {
        hit(TOP_OF_A_BLOCK);
        if (matter == Matter::Lava) tile.ice()->quickMeltBlock();
    } else if (altitude <= 0) {
        hit(0);
        land(tile);
    }
}

void Particle::hit(double height) {
    altitude = height;
    gotoAndPlay("Hit");
    removeShadow();
    shadowMC->removeFromParent();
}

void Particle::land(Tile& tile) {
    if (matter == Matter::Snow) {
        // A small sponge that has hopped onto a block holds its cell, but the block is still there to burst on.
        if (level.iceOn(cell)) return;
        // In play a player walks out of the block laid over it; once the level is won it stands and cheers, and the
        // snow bursts on it and lays nothing.
        const Player* player = tile.player();
        if (!(level.isCompleted() && player && !player->dead)) IceTile::lay(level, cell, IceTile::State::AddFillup);
        level.effects.playSound("snowmachine_hit", 0.5);
    } else {
        level.effects.playSound("volcano_hit", 0.6);
        if (Player* player = tile.player()) player->die();
    }
}

}  // namespace gelatrix
