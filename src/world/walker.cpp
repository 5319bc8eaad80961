/*
 * Moves objects from cell to cell and keeps the grid's record of who holds which cell. A step
 * changes the logical cell at once, while movement brings the drawn position after it over the
 * following frames. A shove redirects that same step and may turn the walker partway, so later
 * steps are limited by where it is drawn. Arrival clears the step and calls the stepped hook.
 */
#include "world/walker.hpp"

#include <algorithm>
#include <utility>

#include "world/floors/telepad.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

Walker::Walker(const Art& art, Level& level, Cell cell) : Renderable(art, level, cell) {
    placeOn(cell);
    tall = true;
    setShadow("PlayerShadow");
    shadowLocal.x = 0;
}

void Walker::placeOn(Cell destination) {
    setCell(destination);
    moveTo(cell.anchor());
}

void Walker::claimTile() {
    // This replaces any holder on record; the former one's releaseTile then does nothing, as it
    // clears only its own claim.
    getTileUnderneath().itemInside = this;
}

void Walker::claimTileIfFree() {
    if (Tile& tile = getTileUnderneath(); !tile.isTaken()) tile.itemInside = this;
}

void Walker::releaseTile() {
    if (Tile& tile = getTileUnderneath(); tile.itemInside == this) tile.itemInside = nullptr;
}

bool Walker::useTelepad() {
    Telepad* pad = getTileUnderneath().telepad;
    return pad && pad->teleport(*this);
}

bool Walker::checkWalkable(Direction direction) {
    const Tile& next = getRelativeTile(direction);
    return !next.wall && !next.isTaken();
}

bool Walker::mayStartStep(Direction direction) const {
    const Cell next = cell.step(direction);
    return direction != Direction::None && level.tileGrid.contains(next) && (!shoved || isWithinACellOf(next));
}

void Walker::walk(Direction direction) {
    moveDirection = mayStartStep(direction) ? direction : Direction::None;
    if (!isMoving()) return;
    // The release has to come before the cell changes and the claim after it, because both act on
    // the cell the walker is in at that moment.
    if (altitude == 0) releaseTile();
    setCell(cell.step(direction));
    if (altitude == 0) claimTile();
}

bool Walker::isOpenToShove(const Tile& tile, const Walker* shover) const {
    if (tile.wall || !isWithinACellOf(tile.cell)) return false;
    // Its own claim there can only be one that it has left behind.
    if (!tile.isTaken() || tile.itemInside == shover || tile.itemInside == this) return true;
    // What still holds the cell here is alive or a block, so only a player that this walker's step
    // kills leaves it open.
    const Player* player = tile.player();
    return player && stepKills(*player);
}

std::optional<Direction> Walker::shoveWay(Direction direction, const Walker* shover) const {
    if (!mayBeShoved()) return {};
    // Onward is tried first and back second, so a walker goes back only when the way on is closed.
    if (isOpenToShove(getRelativeTile(direction), shover)) return direction;
    if (isOpenToShove(getRelativeTile(reverseOf(direction)), shover)) return reverseOf(direction);
    return {};
}

bool Walker::canBeShoved(Direction direction, const Walker* shover) const {
    return shoveWay(direction, shover).has_value();
}

bool Walker::walkOutOfWall(Direction direction, const Walker* shover) {
    const auto way = shoveWay(direction, shover);
    if (!way) return false;
    // Off the ground a walker claims nothing as it steps, but one that holds its cell takes its claim along.
    const bool carriesClaim = altitude != 0 && getTileUnderneath().itemInside == this;
    // On the ground, walk moves the claim itself; in the air it skips that, so the claim is moved
    // by hand around the step.
    if (carriesClaim) releaseTile();
    moveDirection = Direction::None;
    // Set before the step so that mayStartStep applies its distance limit.
    shoved = true;
    walk(*way);
    if (carriesClaim) claimTile();
    walkedOutTimer = 1;
    return true;
}

void Walker::followShove() {
    // The flag is read and cleared every frame, so a walker whose own movement ran is not carried
    // a second time.
    const bool carried = std::exchange(movedItself, false);
    if (!shoved) return;
    if (!carried) approachAnchor(SHOVE_SPEED);
    shoved = !isOnAnchor();
}

bool Walker::isWithinACellOf(Cell destination) const {
    const Point anchor = destination.anchor();
    // The larger of the two offsets counts. Drawn halfway between columns 2 and 3, a walker is
    // half a cell from each but one and a half from column 4, which is therefore out of reach.
    return std::max(std::abs(x - anchor.x), std::abs(y - anchor.y)) <= TILE_SIZE;
}

void Walker::approachAnchor(double distance) {
    const Point anchor = cell.anchor();
    // The clamp stops it exactly on the anchor, as isOnAnchor compares for equality: from 10
    // towards 11 at a speed of 3 it lands on 11, not 13.
    x = x < anchor.x ? std::min(x + distance, anchor.x) : std::max(x - distance, anchor.x);
    y = y < anchor.y ? std::min(y + distance, anchor.y) : std::max(y - distance, anchor.y);
}

void Walker::movement() {
    if (!isMoving()) return;
    movedItself = true;
    lastDirection = moveDirection;
    const Point anchor = cell.anchor();
    const double distance = pace();
    // A shove can turn it part-way through a step; it makes up the offset across its way as it goes.
    double& across = isHorizontal(moveDirection) ? y : x;
    const double line = isHorizontal(moveDirection) ? anchor.y : anchor.x;
    across = across < line ? std::min(across + distance, line) : std::max(across - distance, line);
    // The step ends only once both the way ahead and the offset across it are done.
    if (!slideTowards(x, y, anchor, moveDirection, distance) || across != line) return;
    // Cleared before the hook runs, so a new step begun inside stepped is not wiped out.
    moveDirection = Direction::None;
    shoved = false;
    stepped();
}

void Walker::frameControl() {
    if (!isMoving() && frameAction == "Walk") gotoAndPlay("DownWalk");
    else showFacing(frameAction);
}

void Walker::showFacing(std::string_view action) {
    // With no direction, the facing last shown is kept.
    if (lastDirection != Direction::None) shownFacing = lastDirection;
    const std::string_view facing = facingWord(shownFacing);
    const std::string_view shown = currentLabel();
    // The label is changed only when the facing or the action differs, so a running animation is
    // not restarted each frame.
    if (!shown.starts_with(facing) || shown.substr(facing.size()) != action)
        gotoAndPlay(std::string(facing).append(action));
}

}  // namespace gelatrix
