/*
 * Answers questions about a cell from its wall flag and the objects it points to, and drops those
 * pointers on request.
 */
#include "world/tile.hpp"

#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

bool Tile::hasVisibleFruit() const {
    return collectibleInside && collectibleInside->isInTheWay();
}

Player* Tile::realPlayer() const {
    Player* occupant = player();
    return occupant && !occupant->isClone() ? occupant : nullptr;
}

bool Tile::smashIce() const {
    // A wall cell counts as having no ice, whatever it holds.
    IceTile* block = wall ? nullptr : ice();
    if (block) block->quickBreakBlock();
    return block != nullptr;
}

bool Tile::isTaken() const {
    // A dead player still fills itemInside, yet leaves the cell free to claim.
    return itemInside && !(player() && player()->dead);
}

void Tile::forget(const Renderable& object) {
    if (itemInside == &object) itemInside = nullptr;
    if (collectibleInside == &object) collectibleInside = nullptr;
}

}  // namespace gelatrix
