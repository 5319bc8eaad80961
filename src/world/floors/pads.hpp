#pragma once

#include "world/static_object.hpp"
#include "world/tile.hpp"

// The simple floor features. None of them occupies its cell.
namespace gelatrix {

class Pad : public StaticObject {
protected:
    Pad(const Art& art, Level& level, Cell cell, FloorType type);

    // True once in 500 frames, for a glint out of the blue.
    bool idleChance() const;
};

// Melts any ice on it.
class FlamePad final : public Pad {
public:
    FlamePad(const Art& art, Level& level, Cell cell) : Pad(art, level, cell, FloorType::FlamePad) {}
    void update() override;
};

// Covers ice that has stood on it for two seconds in goo.
class GooTile final : public Pad {
public:
    GooTile(const Art& art, Level& level, Cell cell);
    void update() override;

private:
    int iceTimer = 0;
};

// A player who walks onto it slides on until something is in the way.
class IceFloor final : public Pad {
public:
    IceFloor(const Art& art, Level& level, Cell cell);
    void update() override;
    void shine() { gotoAndPlay("Shine"); }
};

// Doubles the speed of walkers and fruit, and hurries ice rays.
class PowerPad final : public Pad {
public:
    PowerPad(const Art& art, Level& level, Cell cell);
    void update() override;

private:
    std::weak_ptr<IceTile> itemSave;  // the last block whose ray it hurried
};

// Starts with a block of ice, and grows another five seconds after each is gone.
class SnowflakePad final : public Pad {
public:
    SnowflakePad(const Art& art, Level& level, Cell cell);
    void update() override;

private:
    int countNoIce = 0;
};

// Turns ice rays.
class ArrowTile final : public Pad {
public:
    ArrowTile(const Art& art, Level& level, Cell cell, Direction direction);
};

// Stops players and their rays, and nothing else.
class InvisibleTile final : public StaticObject {
public:
    InvisibleTile(const Art& art, Level& level, Cell cell) : StaticObject(art, level, cell) {
        getTile().invisibleTile = true;
    }
};

}  // namespace gelatrix
