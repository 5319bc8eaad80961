/*
 * Gives floor cells their effects: a pad registers itself or its type on its tile when built, and
 * most of the work is then done by polling that tile in `update` for ice, walkers or fruit.
 */
#include "world/floors/pads.hpp"

#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

Pad::Pad(const Art& art, Level& level, Cell cell, FloorType type) : StaticObject(art, level, cell) {
    below = true;
    // With None, the type that the tile already has stays.
    if (type != FloorType::None) getTile().type = type;
}

bool Pad::idleChance() const {
    return level.random.below(500) == 0;
}

void FlamePad::update() {
    IceTile* block = getTile().ice();
    if (!block) return;
    if (block->state() == IceTile::State::Add || block->state() == IceTile::State::Static)
        level.sounds.playSound("flametile");
    block->meltBlock();
}

GooTile::GooTile(const Art& art, Level& level, Cell cell) : Pad(art, level, cell, FloorType::None) {
    constexpr int START_FRAMES = 16;
    getTile().gooTile = this;
    gotoAndPlay(1 + level.random.below(START_FRAMES));
}

void GooTile::update() {
    constexpr int COVERS = 60;
    IceTile* block = getTile().ice();
    iceTimer = block ? iceTimer + 1 : 0;
    // Equality covers the ice once, in its 60th frame. The timer is 0 without a block, so `block`
    // is not null here.
    if (iceTimer == COVERS) block->gooCover();
}

IceFloor::IceFloor(const Art& art, Level& level, Cell cell) : Pad(art, level, cell, FloorType::IceFloor) {
    getTile().iceFloor = this;
    stop();
}

void IceFloor::update() {
    if (idleChance()) shine();
    // Standing still on the ice does not set the player sliding.
    if (Player* player = getTile().player(); player && player->frameAction != "Stand") player->onIce = true;
}

PowerPad::PowerPad(const Art& art, Level& level, Cell cell) : Pad(art, level, cell, FloorType::PowerPad) {
    getTile().powerPad = this;
    stop();
}

void PowerPad::update() {
    if (idleChance()) replay("Power");
    const Tile& tile = getTile();
    if (Walker* walker = tile.walker()) walker->onPowerPad();
    if (tile.collectibleInside) tile.collectibleInside->onPowerPad();

    IceTile* block = tile.ice();
    // Each block is handled once, in the first frame that it is seen, whether or not it has a ray.
    if (!block || block == itemSave.lock().get()) return;
    if (const auto ray = block->iceRay.lock()) ray->hurry();
    itemSave = weak(*block);
}

SnowflakePad::SnowflakePad(const Art& art, Level& level, Cell cell) : Pad(art, level, cell, FloorType::SnowflakePad) {
    getTile().snowflakePad = this;
    if (!getTile().itemInside) IceTile::lay(level, cell, IceTile::State::Static);
}

void SnowflakePad::update() {
    constexpr int REGROWS_AFTER = 150;
    const Tile& tile = getTile();
    // Ice pauses the count and does not reset it. Once past 150 the count stays there while
    // something is in the way, so the block is laid in the first update that finds the cell free.
    if (tile.ice() || ++countNoIce <= REGROWS_AFTER) return;
    if (tile.itemInside || (tile.collectibleInside && tile.collectibleInside->meltsIce())) return;
    IceTile::lay(level, cell, IceTile::State::AddFillup);
    countNoIce = 0;
}

ArrowTile::ArrowTile(const Art& art, Level& level, Cell cell, Direction direction)
    : Pad(art, level, cell, FloorType::Arrow) {
    // A direction that the tile already has wins over this one.
    if (getTile().arrow == Direction::None) getTile().arrow = direction;
}

}  // namespace gelatrix
