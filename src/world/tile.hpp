#pragma once

#include <limits>

#include "world/renderable.hpp"

namespace gelatrix {

class Campfire;
class IceFloor;
class Telepad;

// The ways of moving for which the grid knows each cell's distance from the nearest player.
enum class Field {
    Path,         // walking
    Jump,         // walking, or leaping over one cell at a cost of 10
    See,          // through ice, at double the cost
    Break,        // through any occupant
    Underground,  // the same, but not under metal
    Fly,          // over everything but tall cells
};

constexpr float UNREACHED = std::numeric_limits<float>::infinity();

enum class FloorType { None, PowerPad = 1000, IceFloor, Telepad, SnowflakePad, FlamePad, Arrow };

// A cell of the grid.
struct Tile {
    Cell cell;
    bool wall = false;           // stops walking
    bool tall = false;           // stops flying
    bool allowDuplicate = true;  // a sheriff may leave a deputy here

    Renderable* itemInside = nullptr;  // the one thing that blocks it
    Collectible* collectibleInside = nullptr;

    FloorType type = FloorType::None;
    Telepad* telepad = nullptr;  // only one that has a partner
    IceFloor* iceFloor = nullptr;
    Campfire* campfire = nullptr;
    Renderable* powerPad = nullptr;
    Renderable* snowflakePad = nullptr;
    Renderable* gooTile = nullptr;
    bool metalTile = false;
    bool invisibleTile = false;  // stops players and rays alone
    Direction arrow = Direction::None;

    std::array<float, 6> distances{};  // 1 on a player's own cell
    bool checked = false;              // the last flood reached it in some way

    int bounceTimer = 0;  // above 0 while a worm's bump lifts what lies on it

    float distance(Field field) const { return distances[static_cast<int>(field)]; }
    bool isPad() const { return type != FloorType::None; }
    bool isEmpty() const { return !wall && !itemInside; }
    bool isEmptyOrIce() const { return !wall && (!itemInside || ice()); }
    bool hasVisibleFruit() const;

    // The occupant, if it is of that kind.
    IceTile* ice() const { return itemInside ? itemInside->asIce() : nullptr; }
    Walker* walker() const { return itemInside ? itemInside->asWalker() : nullptr; }
    Player* player() const { return itemInside ? itemInside->asPlayer() : nullptr; }
    Player* realPlayer() const;  // living or dead, but no alien's clone
    // Whether something that lives holds it. A dead player gives its cell up to whatever steps in.
    bool isTaken() const;
    template <class Kind>
    Kind* occupant() const {
        return dynamic_cast<Kind*>(itemInside);
    }

    // Starts a quick break of the ice block on it, if there is one. Returns whether there was.
    bool smashIce() const;
    void forget(const Renderable& object);
};

}  // namespace gelatrix
