/*
 * Takes a hovering ship through being empty, ridden, blown up, dropped in again and flown home. No
 * single variable holds this state: playerInside, beam, returning and the timers do so together,
 * and a timer at 0 is not running. An explosion hands over to the respawn, which ends at the
 * hovering height over the start cell, as the flight home does. The rider's keys come in through
 * steer and actionInput, which ignore them during a step and for some frames after a beam starts.
 */
#include "world/enemies/alien_ship.hpp"

#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr double SPEED = 8;
constexpr double SKY = 600;
constexpr double APPROACH = 150;  // below this altitude it slows down
constexpr double CRUISE = 260;
constexpr double CLIMB_SPEED = 10;
constexpr int BEAM_FRAMES = 20;  // for which the keys do nothing after a beam
constexpr int RIDER_VANISHES = 4;
constexpr int RIDER_REAPPEARS = 12;
constexpr int RED_LIGHT_FRAMES = 15;
constexpr int BLOWN_APART = 3;
constexpr int EXPLOSION_FRAMES = 17;

// The change of altitude at `value` on the way between two heights: from slow to fast with easing, else the reverse.
double findSpeed(double value, double from, double to, bool easing) {
    // From 150 to 66 this gives -10 at 150, -5 at 108 and 0 at 66, so a way that has to end needs
    // its target set a little beyond the end.
    const double speed = (value - to) / (from - to) * CLIMB_SPEED * (from > to ? -1 : 1);
    if (!easing) return speed;
    return speed > 0 ? CLIMB_SPEED + 1 - speed : -(CLIMB_SPEED + speed);
}

}  // namespace

AlienShip::AlienShip(const Art& art, Level& level, Cell cell) : Walker(art, level, cell), startTile(cell) {
    moveSpeed = SPEED;
    altitude = SKY;
    setShadow("alien_ship_shadow", {0, -12});
    gotoAndPlay("Idle");
    child("_explosion").stop();
    child("_explosion").visible = false;
    level.alienShipList.push_back(this);
    level.roamers.enter(*this);
}

Player* AlienShip::riderOver(const Renderable& object) {
    const auto* ship = object.level.roamers.find<AlienShip>(object.cell, std::mem_fn(&AlienShip::realRider));
    return ship ? ship->realRider() : nullptr;
}

Player* AlienShip::realRider() const {
    return playerInside && !playerInside->isClone() ? playerInside : nullptr;
}

void AlienShip::update() {
    if (noControlTimer > 0) --noControlTimer;
    // dropPlayer clears hasWalkedOutOfBeam, so a player who has just been let down is not taken up
    // again on the spot.
    if (Player* under = getTileUnderneath().player(); under && !playerInside && under->hasWalkedOutOfBeam)
        suckUpPlayer(*under);
    if (playerInside && beam != Beam::Up && explosionTimer == 0) movement();
    // stepped marks the paths as out of date, and here they are found again only when the ship is
    // at rest.
    if (!isMoving() && !level.tileGrid.pathFound) level.tileGrid.findPath();

    // Comes before updateBeam, which reads the frame of the clip on show: a new beam must have its
    // own clip by then.
    frameControl();
    if (beam != Beam::Off) updateBeam();
    if (redLightTimer > 0 && ++redLightTimer == RED_LIGHT_FRAMES) {
        redLightTimer = 0;
        if (currentLabel() == "RedLight") switchLight("Move", "ship_red", "ship");
    }
    if (explosionTimer > 0) updateExplosion();
    if (respawnTimer > 0) updateRespawn();
    if (returning) updateFlightHome();
}

void AlienShip::frameControl() {
    if (explosionTimer >= BLOWN_APART || (respawnTimer > 0 && respawnTimer < REAPPEARS))
        return gotoAndPlay("Invisible");
    if (!playerInside) return gotoAndPlay("Idle");
    gotoAndPlay(beam == Beam::Up     ? "BeamUp"
                : beam == Beam::Down ? "BeamDown"
                : redLightTimer > 0  ? "RedLight"
                                     : "Move");
    if (beam == Beam::Off) child("light").gotoAndStop(playerInside->flavor.colour);
}

void AlienShip::switchLight(std::string_view label, std::string_view from, std::string_view to) {
    // Read before the label changes, so that the new clip goes on where the former one was: frame
    // 9 is followed by frame 9.
    const Clip* former = findChild(from);
    const int frame = former ? former->currentFrame() : 1;
    gotoAndPlay(label);
    child(to).gotoAndPlay(frame);
    child("light").gotoAndStop(playerInside->flavor.colour);
}

void AlienShip::suckUpPlayer(Player& player) {
    if (altitude > ALTITUDE || respawnTimer > 0 || explosionTimer > 0 || returning || player.dead) return;
    level.effects.playSound("ufo_tractor_up");
    lastPlayerInside = playerInside = &player;
    player.alienShip = this;
    beam = Beam::Up;
    getTileUnderneath().itemInside = nullptr;
    noControlTimer = BEAM_FRAMES;
}

void AlienShip::updateBeam() {
    const Clip& shown = animation();
    if (beam == Beam::Up && shown.currentFrame() == RIDER_VANISHES) playerInside->visible = false;
    if (beam == Beam::Down && shown.currentFrame() == RIDER_REAPPEARS) playerInside->visible = true;
    if (!shown.onLastFrame()) return;
    // The rider counts as inside until the beam down has ended, though its own alienShip was
    // cleared when it was dropped.
    if (beam == Beam::Down) playerInside = nullptr;
    beam = Beam::Off;
}

void AlienShip::steer(Direction direction) {
    if (noControlTimer == 0 && !isMoving() && checkWalkable(direction)) walk(direction);
}

bool AlienShip::canHoverOver(Cell next) const {
    // Both diagonal neighbours must lie in the grid, which keeps the ship a cell away from the
    // edge. Another ship crowds it only in the same row: one at (4, 3) bars (5, 3) but not (4, 4).
    const bool inner = level.tileGrid.contains(next + Cell{-1, -1}) && level.tileGrid.contains(next + Cell{1, 1});
    const auto crowds = [&](const AlienShip* other) {
        return other != this && other->cell.y == next.y && std::abs(other->cell.x - next.x) <= 1;
    };
    const Tile& tile = level.tileGrid.getTile(next);
    return inner && !(tile.wall && tile.tall) && std::ranges::none_of(level.alienShipList, crowds);
}

void AlienShip::walk(Direction direction) {
    Walker::walk(direction);
    if (Walker* under = getTileUnderneath().walker()) under->onShipOverhead(*this);
}

void AlienShip::stepped() {
    level.tileGrid.pathFound = false;
}

void AlienShip::actionInput() {
    if (noControlTimer > 0 || isMoving() || beam == Beam::Down || !playerInside || redLightTimer > 0) return;
    if (getTileUnderneath().isEmpty()) return dropPlayer();
    redLightTimer = 1;
    switchLight("RedLight", "ship", "ship_red");
}

void AlienShip::dropPlayer() {
    level.effects.playSound("ufo_tractor_down");
    playerInside->hasWalkedOutOfBeam = false;
    playerInside->alienShip = nullptr;
    playerInside->noControlTimer = BEAM_FRAMES;
    getTileUnderneath().itemInside = playerInside;
    beam = Beam::Down;
    level.tileGrid.findPath();
}

void AlienShip::addFruitBeam() {
    if (currentLabel() != "Move") return;
    child("fruit_beam").visible = true;
    child("fruit_beam").gotoAndPlay(2);
}

bool AlienShip::explode() {
    if (level.ended || explosionTimer > 0 || respawnTimer > 0 || returning) return false;
    child("_explosion").visible = true;
    child("_explosion").gotoAndPlay(1);
    explosionTimer = 1;
    if (playerInside) playerInside->die(Player::Death::InShip);
    level.camera.screenShake({8, 8});
    level.effects.playSound("explosion", 1.2);
    return true;
}

void AlienShip::updateExplosion() {
    if (++explosionTimer == BLOWN_APART) {
        gotoAndPlay("Invisible");
        playerInside = nullptr;
        fadeOutShadow();
        beam = Beam::Off;
        redLightTimer = 0;
    } else if (explosionTimer == EXPLOSION_FRAMES) {
        explosionTimer = 0;
        respawnTimer = 1;
    }
}

void AlienShip::updateRespawn() {
    if (++respawnTimer == REAPPEARS) {
        placeOn(startTile);
        moveDirection = Direction::None;
        altitude = SKY;
        fadeInShadow();
    } else if (respawnTimer > REAPPEARS) {
        // From 600 the ship falls 10 a frame for 45 frames down to 150, where settle takes over at
        // the same speed of 10.
        if (altitude > APPROACH) altitude -= CLIMB_SPEED;
        else if (settle()) respawnTimer = 0;
    }
}

bool AlienShip::settle() {
    // Aims at 66, below the hovering height of 74, as the step shrinks to 0 at its target. At 74
    // it would still be about 1, and max stops the ship at exactly 74, which the test for equality
    // relies on.
    altitude = std::max(altitude + findSpeed(altitude, APPROACH, 66, false), ALTITUDE);
    return altitude == ALTITUDE;
}

void AlienShip::onDeathOf(const Player& player) {
    // In a game for one there is nobody else to fly home for.
    if (&player != lastPlayerInside || playerInside || level.players.size() == 1 || cell == startTile) return;
    if (explosionTimer > 0 || respawnTimer > 0) return;  // it drops in over its start cell all the same
    returning = true;
    landingPhase = false;
    redLightTimer = 0;
}

void AlienShip::forget(const Player& player) {
    if (lastPlayerInside == &player) lastPlayerInside = nullptr;
    if (playerInside != &player) return;
    playerInside = nullptr;
    beam = Beam::Off;
    // Without a rider, movement no longer runs, so a ship caught between two cells would hang
    // there.
    placeOn(cell);
    moveDirection = Direction::None;
}

void AlienShip::updateFlightHome() {
    if (landingPhase) {
        // Eases from 268 and not from CRUISE: at the start height itself an eased descent has
        // speed 0, while at 260 it is about -0.6 and gets going.
        if (altitude > APPROACH) altitude += findSpeed(altitude, 268, 142, true);
        else returning = !settle();
    } else if (altitude < APPROACH) {
        altitude += findSpeed(altitude, ALTITUDE, 158, true);
    } else if (altitude < CRUISE) {
        altitude += findSpeed(altitude, APPROACH, 268, false);
    } else {
        altitude = CRUISE;
        flyTowardsHome();
    }
}

void AlienShip::flyTowardsHome() {
    constexpr double CLOSE_ENOUGH = 5;

    const Point way = startTile.anchor() - position();
    // At (30, 40) from home the distance is 50 and the share 0.16, a step of (4.8, 6.4). Within 8
    // the share is 1, which neither overshoots nor divides by 0.
    const double share = SPEED / std::max(std::hypot(way.x, way.y), SPEED);
    moveTo(position() + Point{way.x * share, way.y * share});

    const Point rest = startTile.anchor() - position();
    landingPhase = std::abs(rest.x) < CLOSE_ENOUGH && std::abs(rest.y) < CLOSE_ENOUGH;
    if (landingPhase) placeOn(startTile);
}

}  // namespace gelatrix
