#pragma once

#include "world/floors/pads.hpp"

namespace gelatrix {

// Sends walkers and ice rays to its partner.
class Telepad final : public Pad {
public:
    Telepad(const Art& art, Level& level, Cell cell);

    // Does nothing unless there are two.
    static void pair(Telepad* first, Telepad* second);
    // Turns each pad that has no partner into plain floor, which stays unlit.
    static void retireUnpaired(Level& level);

    Tile& otherTile() const { return partner->getTile(); }
    // Whether it may send that walker on now: nothing else that lives holds the partner's cell.
    bool canSend(const Walker& walker) const;
    // Sends a walker to the partner's cell, lighting both pads, unless something living holds that cell. Returns
    // whether it did.
    bool teleport(Walker& walker);
    // Lights both pads.
    void activate();

    void update() override;

private:
    Renderable& effect;
    Telepad* partner = nullptr;
    int countActive = 0;
};

}  // namespace gelatrix
