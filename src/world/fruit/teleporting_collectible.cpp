/*
 * Counts frames to a teleport and leaves the rest to the cues of the animation: they fade the
 * shadow, play the sound and call teleport() for the actual change of cell.
 */
#include "world/fruit/teleporting_collectible.hpp"

#include "world/level.hpp"

namespace gelatrix {

void TeleportingCollectible::update() {
    constexpr int FIRST_WAIT = 200;
    constexpr int LATER_WAITS = 300;

    Collectible::update();
    // The first teleport comes on the 201st counted frame. The timer then restarts at -100, so the
    // later ones are 301 counted frames apart.
    if (!visible || collected || ++timer <= FIRST_WAIT) return;
    timer = FIRST_WAIT - LATER_WAITS;
    gotoAndPlay("TeleportOut");
}

// Other labels are left alone, so that a running teleport animation isn't cut short.
void TeleportingCollectible::setFrame() {
    if (collected) {
        showCollect();
    } else if (isFrozen()) {
        gotoAndPlay("Shadow");
        if (visible) fadeInShadow();  // the ice may have cut a teleport short
    } else if (currentLabel() == "Shadow") {
        gotoAndPlay("Normal");
    }
}

void TeleportingCollectible::finishAppearAnimation() {
    Collectible::finishAppearAnimation();
    gotoAndPlay("Normal");
}

bool TeleportingCollectible::onCue(std::string_view cue) {
    if (cue == "fadeOutShadow") fadeOutShadow();
    else if (cue == "teleportSound") level.sounds.playSound("cherry_transport");
    else if (cue == "teleport") teleport();
    else if (cue == "fadeInShadow") fadeInShadow();
    else return Collectible::onCue(cue);
    return true;
}

void TeleportingCollectible::teleport() {
    const Tile* destination = level.tileGrid.pickTile(
        [](const Tile& tile) { return tile.isEmpty() && !tile.collectibleInside && !tile.tall; });
    if (!destination) return;
    // The old claim is given up while cell still names the old place.
    releaseTile();
    cell = destination->cell;
    moveTo(cell.corner());
    claimTile();
}

}  // namespace gelatrix
