/*
 * Switches between three states by what the ice does: a step into a block starts Drilling, the
 * last frame of the drill animation makes it Trapped, and the loss of the block sets it Running
 * again. enter() keeps the speed and the drawing order in line with the state, so state changes go
 * through it.
 */
#include "world/fruit/ice_drilling_collectible.hpp"

#include "world/ice_tile.hpp"
#include "world/level.hpp"

namespace gelatrix {

void IceDrillingCollectible::update() {
    constexpr int BITES = 11;  // of the drill animation

    if (!visible || collected) return;
    if (state == State::Trapped && !getTileUnderneath().ice()) enter(State::Running);
    if (state == State::Drilling && currentLabel() == "Drill") {
        if (animation().currentFrame() == BITES) level.effects.playSound("coffee_drill");
        if (animation().onLastFrame()) enter(State::Trapped);
    }
    WalkingCollectible::update();
    // Comes after the slide, so a step that ended in this frame is followed at once by the next.
    if (isAtRest() && !appearing && state == State::Running) nextStep();
}

void IceDrillingCollectible::enter(State next) {
    state = next;
    above = aboveOtherObjectOnTile = state == State::Drilling;
    moveSpeed = state == State::Running ? SPEED : DRILLING_SPEED;
}

void IceDrillingCollectible::nextStep() {
    for (const Direction way : DIRECTIONS) {
        // Ice comes before flight: mayEnter() admits it, and a block that already shows its break
        // isn't drilled.
        if (const IceTile* block = getRelativeTile(way).ice(); block && !block->showsBreak() && canWalk(way)) {
            enter(State::Drilling);
            return walk(way);
        }
    }
    if (const auto way = findEscape(Field::Path)) walk(*way);
    else wander();
}

bool IceDrillingCollectible::mayEnter(const Tile& target) const {
    return target.isEmptyOrIce() && !target.hasVisibleFruit();
}

void IceDrillingCollectible::setFrame() {
    if (collected) showCollect();
    else
        gotoAndPlay(state == State::Trapped    ? "Shadow"
                    : state == State::Drilling ? "Drill"
                    : appearing                ? "Appear"
                                               : "Normal");
}

}  // namespace gelatrix
