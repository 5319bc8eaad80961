/*
 * Runs the life of an ice block as a state machine. Requests from outside mostly just set state_,
 * and the next update() acts on them: it swaps Static and ItemInside by what lies in the cell,
 * lets advanceState() count or wait, shows the matching label through frameControl() and then
 * spreads goo. wearAway() ends a break or a melt by marking the block dead and freeing its cell,
 * and the level drops dead blocks on its next walk.
 */
#include "world/ice_tile.hpp"

#include "world/fruit/collectible.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

using enum IceTile::State;

constexpr int SHINE_FRAMES = 30;
constexpr int GOO_SPREAD_FRAMES = 60;
constexpr int NEVER = -1;

// The table follows the order of State, so a new state needs its label at the same place: Melt has
// the value 14 and finds "Melt" at index 14.
std::string_view labelOf(IceTile::State state) {
    static constexpr std::string_view LABELS[] = {
        "Add",        "Add_fillup", "Static", "ItemInside", "Shine", "LeftWobble", "RightWobble", "UpWobble",
        "DownWobble", "Vibrate",    "Flash",  "GooCover",   "Break", "QuickBreak", "Melt",        "QuickMelt"};
    return LABELS[static_cast<int>(state)];
}

bool isAnyOf(IceTile::State state, auto... states) {
    return ((state == states) || ...);
}

}  // namespace

// A former occupant is not removed, the tile just stops pointing to it. That is why a block that
// ends clears itemInside only while it still points to that block.
IceTile& IceTile::lay(Level& level, Cell cell, State state) {
    IceTile& block = level.addActive<IceTile>("IceTile", cell, state);
    block.getTileUnderneath().itemInside = &block;
    return block;
}

IceTile::IceTile(const Art& art, Level& level, Cell cell, State state) : StaticObject(art, level, cell), state_(state) {
    lift(0);
    frameControl();
}

void IceTile::lift(double height) {
    altitude = height;
    setShadow(height > 0 ? "block_shadow_new" : "BrickBlockShadow");
    const Point size = shadowSize();
    shadowLocal = height > 0 ? Point{size.x, size.y - 10} : Point{TILE_SIZE / 2.0, TILE_SIZE + size.y - 4};
}

void IceTile::shine() {
    if (!coveredByGoo && !isAnyOf(state_, Break, QuickBreak, Melt, QuickMelt)) state_ = Shine;
}

// The value of the direction is the index: 0 keeps the present state, and 1 to 4 give left, right,
// up and down.
void IceTile::wobble(Direction push) {
    state_ = std::array{state_, LeftWobble, RightWobble, UpWobble, DownWobble}[static_cast<int>(push)];
}

void IceTile::vibrate() {
    if (state_ == Static) state_ = Vibrate;
}

void IceTile::gooCover() {
    state_ = GooCover;
    coveredByGoo = true;
    gooNextTileTimer = {};
}

void IceTile::startBreak(State how, bool sound) {
    state_ = how;
    isBreaking = true;
    if (sound) level.sounds.playSound("ice_wall_destroy");
}

void IceTile::removeBlock() {
    dead = true;
    visible = false;
    if (Tile& tile = getTileUnderneath(); tile.itemInside == this) tile.itemInside = nullptr;
}

bool IceTile::onCue(std::string_view cue) {
    if (cue == "shine") shine();
    else if (cue == "turnClear") opaque = false;
    else if (cue != "finishFillup" && cue != "finishFlashAnimation") return false;
    else if (isAnyOf(state_, AddFillup, Flash)) state_ = Static;  // unless a break has just begun
    return true;
}

void IceTile::update() {
    // What belongs to no wave is there from the start.
    const Tile& tile = getTileUnderneath();
    if (tile.hasVisibleFruit() || (tile.collectibleInside && tile.collectibleInside->kind < 0)) {
        if (state_ == Static) state_ = ItemInside;
    } else if (state_ == ItemInside) {
        state_ = Static;
    }
    advanceState();
    frameControl();
    if (coveredByGoo) spreadGoo();
}

// The label is checked too, since a state just set is not on show until frameControl() runs.
// Otherwise the last frame of the old label would end a new wobble at once.
bool IceTile::hasPlayedOut() const {
    return currentLabel() == labelOf(state_) && animation().onLastFrame();
}

void IceTile::advanceState() {
    switch (state_) {
        case LeftWobble:
        case RightWobble:
        case UpWobble:
        case DownWobble:
            if (hasPlayedOut()) state_ = Static;
            break;
        case Shine:
            if (++shineTimer < SHINE_FRAMES) break;
            state_ = Static;
            shineTimer = 0;
            break;
        case GooCover:
            if (!hasPlayedOut()) break;
            gooey = true;
            state_ = Static;
            break;
        // Break and QuickBreak share a timer: after ten frames of Break, a switch to QuickBreak
        // leaves two more until its end at 12.
        case Break: wearAway(breakTimer, 26, 29); break;
        case QuickBreak: wearAway(breakTimer, NEVER, 12); break;
        case Melt: wearAway(meltTimer, 20, 46); break;
        case QuickMelt: wearAway(meltTimer, 8, 16); break;
        default: break;
    }
}

void IceTile::wearAway(int& timer, int shadowGoes, int end) {
    if (++timer == shadowGoes) removeShadow();
    if (timer < end) return;
    dead = true;
    if (Tile& tile = getTileUnderneath(); tile.itemInside == this) tile.itemInside = nullptr;
    // Makes Level::update() run findPath() later in the same frame, now that the block no longer
    // holds the cell.
    level.tileGrid.pathFound = false;
}

void IceTile::frameControl() {
    if (gooey && !isAnyOf(state_, Static, Break, QuickBreak, ItemInside)) state_ = Static;
    if (gooey) gotoAndPlay(std::string("Goo").append(labelOf(state_)));
    else gotoAndPlay(labelOf(state_));
    state_ == Static && !gooey ? setFastRender() : setSlowRender();
}

void IceTile::spreadGoo() {
    for (std::size_t side = 0; side < DIRECTIONS.size(); ++side) {
        IceTile* neighbour = getRelativeTile(DIRECTIONS[side]).ice();
        // A side counts while its neighbour can take goo and else starts again from 0, so a block
        // laid after a gap waits the full 60 frames.
        if (!neighbour || neighbour->coveredByGoo || neighbour->isBreaking) gooNextTileTimer[side] = 0;
        else if (++gooNextTileTimer[side] == GOO_SPREAD_FRAMES) neighbour->gooCover();
    }
}

}  // namespace gelatrix
