/*
 * Runs a cannon through its phases: it waits and turns to players in line, takes in one who
 * reaches the middle cell, holds them while their keys aim it, and fires. `update` drives the
 * phases while no player is shut in; from then on `turn` and `shoot` are called from the player's
 * keys. Walls are rebuilt as the mouth opens and shuts, so that the grid matches the phase.
 */
#include "world/setpieces/cannon.hpp"

#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

// Offset from the cannon's own cell, which is the top left of its square.
constexpr Cell MIDDLE{1, 1};

}  // namespace

Cannon::Cannon(const Art& art, Level& level, Cell cell)
    : StaticObject(art, level, cell), top(level.addStatic<StaticObject>("cannon_top", cell)) {
    setShadow("cannon_gear_shadow", {55, 30});
    getTile().itemInside = this;
    rebuildWalls(false);
    show(Phase::Still);
    top.above = top.aboveOtherObjectOnTile = true;
    top.setShadow("cannon_shadow", {55, top.height() - 24});
}

Tile& Cannon::tileFromMiddle(Direction way, int distance) const {
    return getTile(MIDDLE.step(way, distance));
}

void Cannon::update() {
    if (!playerInside.expired()) return;
    if (phase == Phase::Active) show(Phase::Still);  // it held a clone, which is gone

    if (phase == Phase::Still) {
        faceAnyPlayer();
        if (getTile(MIDDLE).player()) show(Phase::Enter);
    } else if (phase == Phase::Enter) {
        takeIn();
    } else if (top.animation().onLastFrame()) {
        show(Phase::Still);
    }
}

// The claim on the player is dropped and made anew on each frame of the Enter phase. While it
// lasts the keys go to the cannon, where `turn` ignores them and `shoot` finds nobody inside.
void Cannon::takeIn() {
    // A player who has lost the middle cell, to falling snow for one, must get its keys back.
    if (const auto former = std::exchange(boarding, {}).lock()) former->cannon = nullptr;
    Player* player = getTile(MIDDLE).player();
    if (player) player->cannon = this;

    if (!top.animation().onLastFrame()) {
        if (player) boarding = weak(*player);
    } else if (player) {
        swallow(*player);
    } else {
        show(Phase::Still);
    }
}

void Cannon::faceAnyPlayer() {
    using enum Direction;
    for (const Direction way : {Left, Up, Right, Down}) {
        // Distance 1 is still the cannon's own edge, so the look starts at 2, the first cell
        // outside.
        for (int distance = 2; level.tileGrid.contains(cell + MIDDLE.step(way, distance)); ++distance) {
            const Tile& tile = tileFromMiddle(way, distance);
            if (tile.wall && !tile.occupant<Cannon>()) break;
            // The search goes on after a turn, so the last way with a player wins: with one to the
            // left and one below, it ends facing down.
            if (tile.player()) turn(way);
        }
    }
}

void Cannon::swallow(Player& player) {
    playerInside = weak(player);
    // `aimCannon` works out turns from the player's direction, so it has to match the cannon's.
    player.lastDirection = direction;
    show(Phase::Active);
    rebuildWalls(false);
    level.tileGrid.findPath();
}

void Cannon::turn(Direction towards) {
    if (phase == Phase::Enter) return;
    direction = towards;
    show(phase);
    const auto player = playerInside.lock();
    if (player) player->lastDirection = direction;
    // The mouth opens for an empty cannon and stays shut around a player. The walls must be in
    // place before paths are found again.
    rebuildWalls(!player);
    level.tileGrid.findPath();
}

void Cannon::shoot() {
    const auto player = playerInside.lock();
    const Tile& outside = tileFromMiddle(direction, 2);
    // With a wall or a player right outside the mouth, nothing happens and the player stays
    // inside.
    if (!player || outside.wall || outside.player()) return;
    show(Phase::Shoot);
    player->bulletShoot();
    player->cannon = nullptr;
    playerInside.reset();
    rebuildWalls(true);
    level.effects.playSound("cannon_shoot", 0.9);
}

void Cannon::rebuildWalls(bool mouthOpen) {
    // The whole square is walled first and then opened, since the reverse order would close the
    // gaps again. Facing down, the mouth is the cell at 1, 2.
    makeWallSquare({{0, 0}, {2, 2}}, true);
    getTile(MIDDLE).wall = false;
    if (mouthOpen) tileFromMiddle(direction, 1).wall = false;
}

void Cannon::show(Phase next) {
    // Indexed by the value of `Phase`, so the words must keep the order of the enum.
    static constexpr std::array PHASE_WORDS{"Still", "Enter", "Active", "Shoot"};
    phase = next;
    gotoAndPlay(facingWord(direction));
    top.gotoAndPlay(std::string(facingWord(direction)) + PHASE_WORDS[static_cast<int>(phase)]);
}

}  // namespace gelatrix
