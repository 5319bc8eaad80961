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
    // It lights up for a walker on its way in only if it can send it on: a pad that must keep it shows nothing.
    if (const Walker* walker = getTile().walker(); walker && walker->lightsTelepads() && canSend(*walker)) activate();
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

bool Telepad::canSend(const Walker& walker) const {
    // Whatever stands on the partner pad keeps its cell, as it would if the walker stepped up to it: the walker waits
    // on this pad. Only a dead player gives its cell up.
    const Tile& arrival = otherTile();
    return !arrival.isTaken() || arrival.itemInside == &walker;
}

bool Telepad::teleport(Walker& walker) {
    if (!partner) return false;  // a walker may take its first step while the level is still being built
    if (!canSend(walker)) return false;
    // Lit by the walker's way in, or, for one that waited here, now.
    activate();
    getTile().forget(walker);
    walker.placeOn(partner->cell);
    otherTile().itemInside = &walker;
    if (walker.asPlayer()) level.camera.glide();
    return true;
}

}  // namespace gelatrix
