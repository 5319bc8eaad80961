#pragma once

#include "world/static_object.hpp"

namespace gelatrix {

// Burns players, and nobody else. Ice puts it out for a while; a melted player puts it out for good.
class Campfire final : public StaticObject {
public:
    Campfire(const Art& art, Level& level, Cell cell);

    bool isLit() const { return lit; }
    // For a player who has just arrived on it.
    void burn(Player& player);

    void update() override;

private:
    bool onCue(std::string_view cue) override;

    bool lit = true;
    bool disabled = false;
    int relightTimer = 0;
};

}  // namespace gelatrix
