/*
 * Switches a fire between lit, unlit and lighting, with cues from its animation completing each
 * relighting. While it is not lit, `burn` does nothing.
 */
#include "world/floors/campfire.hpp"

#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

Campfire::Campfire(const Art& art, Level& level, Cell cell) : StaticObject(art, level, cell) {
    getTile().campfire = this;
    level.addStatic<StaticObject>("CampfireBack", cell).below = true;
    gotoAndPlay("Lit");
}

void Campfire::burn(Player& player) {
    if (!lit) return;
    player.die();
    disabled = true;
}

void Campfire::update() {
    // Ice resets the count, so the 101st update without ice starts the lighting; it cannot burn
    // until the cue "setLit".
    constexpr int STAYS_OUT = 100;
    if (getTile().ice() || disabled) {
        gotoAndPlay("Unlit");
        lit = false;
        relightTimer = 0;
    } else if (currentLabel() == "Unlit" && ++relightTimer > STAYS_OUT) {
        gotoAndPlay("Lighting");
    }
}

bool Campfire::onCue(std::string_view cue) {
    if (cue == "burnOn") {
        gotoAndPlay("Lit");
    } else if (cue == "setLit") {
        lit = true;
        for (const auto& player : level.players) {
            // Calls `die` and not `burn`, so this death does not disable the fire.
            if (player->cell == cell) player->die();
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace gelatrix
