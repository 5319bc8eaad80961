/*
 * Drives an enemy through a clone of the nearest living player. At intervals it picks whom to
 * copy; then it decides whether the alien or the clone is on show, steps the clone and moves the
 * alien to where the clone went, so its own speed stays 0. The clone's parent goes with the look:
 * clone_container while the clone shows, level.cast while the alien does.
 */
#include "world/enemies/alien_enemy.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr int LAUGHS = 7;  // of the happy animation
constexpr int HAPPY_FRAMES = 90;
constexpr double MORPH_VOLUME = 0.7;

}  // namespace

AlienEnemy::AlienEnemy(const Art& art, Level& level, Cell cell) : Walker(art, level, cell), last(position()) {
    moveSpeed = 0;
    claimTile();
    level.alienEnemyList.push_back(this);
}

bool AlienEnemy::standsIn(Cell where) const {
    if (!clone) return cell == where;
    return !clone->alienShip && clone->cell == where;
}

void AlienEnemy::update() {
    constexpr int FOR_GOOD = 10000;
    constexpr double STANDING_ON_IT = 10;

    updateHappiness();
    if (++checkClosestTimer >= CHECK_CLOSEST_PLAYER_FREQUENCY) {
        checkClosestTimer = 0;
        copyNearestPlayer();
    }
    if (!clone) return;

    chooseLook();
    clone->update();
    if (copied->dead) {
        clone->noControlTimer = FOR_GOOD;
        if (clone->isWithin(STANDING_ON_IT, *copied)) {
            copied->below = true;
            endCloneTimer = BACK_TO_ALIEN_DELAY;
        }
        // With no player left alive this changes nothing, and the old clone stays without control.
        copyNearestPlayer();
    }

    last = position();
    moveTo(clone->position());
    cell = clone->cell;
    // Shifts the container back by the clone's own position: a clone at (120, 80) puts it at
    // (-120, -80), so the clone is drawn right on the alien.
    if (showsClone()) child("clone_container").moveTo(Point{} - clone->position());
    visible = !showsClone() || clone->visible;  // its antennae and its shadow go with the clone into a ship or a cannon
}

void AlienEnemy::updateHappiness() {
    if (happyTimer == 0) return;
    if (currentLabel() == "Happy" && animation().currentFrame() == LAUGHS) level.effects.playSound("alien3", 2.5);
    if (++happyTimer > HAPPY_FRAMES && level.failedTime == 0) happyTimer = 0;
}

void AlienEnemy::copyNearestPlayer() {
    Player* nearest = nullptr;
    const auto distanceTo = [this](const Player& player) {
        return std::pow(player.x - x, 2) + std::pow(player.y - y, 2);
    };
    for (const auto& player : level.players) {
        if (!player->dead && (!nearest || distanceTo(*player) < distanceTo(*nearest))) nearest = player.get();
    }
    if (!nearest || nearest == copied) return;

    if (clone) clone->withdraw();
    copied = nearest;
    clone = level.make<Player>(copied->className(), cell, copied->number, this);
    if (!showsClone()) {
        level.cast.addChild(clone);
        return;
    }
    child("clone_container").addChild(clone);
    child("flame").gotoAndPlay(1);
    // Starts full, so that a new clone which stands still gives way to the alien at the next
    // chooseLook, without the wait of 20 frames.
    endCloneTimer = BACK_TO_ALIEN_DELAY;
    level.playOncePerFrame("alien_morph_in", MORPH_VOLUME);
}

void AlienEnemy::chooseLook() {
    const bool still = position() == last && (copied->dead || clone->shouldAppearAsAlien());
    // Going back to the alien takes 20 still frames in a row, while one moving frame sets 0 and
    // brings the clone out at once.
    endCloneTimer = still ? std::min(endCloneTimer + 1, BACK_TO_ALIEN_DELAY) : 0;

    if (endCloneTimer == BACK_TO_ALIEN_DELAY) {
        moveDirection = lastDirection = copied->lastDirection;
        if (showsClone()) {
            level.playOncePerFrame("alien_morph_out", MORPH_VOLUME);
            level.cast.addChild(clone);  // unseen there, but its animations go on
        }
        frameControl();
    } else if (!showsClone()) {
        gotoAndPlay("Clone");
        level.playOncePerFrame("alien_morph_in", MORPH_VOLUME);
        child("clone_container").addChild(clone);
    }
}

void AlienEnemy::frameControl() {
    if (happyTimer > 0) gotoAndPlay("Happy");
    else showFacing("Stand");
}

}  // namespace gelatrix
