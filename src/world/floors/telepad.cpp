#include "world/floors/telepad.hpp"

#include "world/level.hpp"
#include "world/walker.hpp"

namespace gelatrix {

Telepad::Telepad(const Art& art, Level& level, Cell cell)
    : Pad(art, level, cell, FloorType::Telepad), effect(level.addStatic<StaticObject>("Telepad_effect", cell)) {
    effect.tall = true;
    effect.aboveOtherObjectOnTile = true;
    getTile().telepad = this;
    level.telepadList.push_back(this);
}

void Telepad::pair(Telepad* first, Telepad* second) {
    if (!first || !second) return;
    first->partner = second;
    second->partner = first;
}

void Telepad::retireUnpaired(Level& level) {
    std::erase_if(level.telepadList, [](Telepad* pad) {
        if (pad->partner) return false;
        if (pad->getTile().telepad == pad) pad->getTile().telepad = nullptr;
        pad->gotoAndPlay("Unlinked");
        return true;
    });
}

void Telepad::update() {
    constexpr int ACTIVE_FRAMES = 15;
    if (!partner) return;
    if (const Walker* walker = getTile().walker(); walker && walker->lightsTelepads()) activate();
    if (effect.currentLabel() != "Active" || ++countActive < ACTIVE_FRAMES) return;
    for (Telepad* pad : {this, partner}) {
        pad->countActive = 0;
        pad->effect.gotoAndPlay("Stop");
    }
}

void Telepad::activate() {
    if (effect.currentLabel() == "Off") {
        for (Telepad* pad : {this, partner}) pad->effect.gotoAndPlay("Start");
    }
    level.effects.stopSound("cherry_transport_new");
    level.effects.playSound("cherry_transport_new", 0.6);
}

void Telepad::teleport(Walker& walker) {
    if (!partner) return;  // a walker may take its first step while the level is still being built
    getTile().itemInside = nullptr;
    walker.placeOn(partner->cell);
    otherTile().itemInside = &walker;
    if (walker.asPlayer()) level.camera.glide();
}

}  // namespace gelatrix
