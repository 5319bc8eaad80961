/*
 * Keeps a maze object's cell in step with the level's index of roamers, and draws the object and
 * its shadow. Bitmaps come from the level's shared stills, either when first drawn or ahead of
 * time through `prepareStills`. The object is lifted by its altitude while its shadow stays on the
 * ground.
 */
#include "world/renderable.hpp"

#include "util/global.hpp"
#include "world/level.hpp"

namespace gelatrix {

// The index is keyed by cell, so the object must leave under its old cell before `cell` changes,
// and enter under the new one after.
void Renderable::setCell(Cell destination) {
    if (roams) level.roamers.leave(*this);
    cell = destination;
    if (roams) level.roamers.enter(*this);
}

Tile& Renderable::getTileUnderneath() const {
    return level.tileGrid.getTile(cell);
}

Tile& Renderable::getRelativeTile(Direction direction, int distance) const {
    return level.tileGrid.getTile(cell.step(direction, distance));
}

void Renderable::setShadow(std::string_view shadowClass) {
    shadow = &library().art(shadowClass).symbol;
}

void Renderable::setShadow(std::string_view shadowClass, Point anchor) {
    setShadow(shadowClass);
    shadowLocal = anchor;
}

Point Renderable::shadowSize() const {
    return {shadow->bounds.width, shadow->bounds.height};
}

void Renderable::updateShadowAlpha() {
    constexpr double FADE_STEP = 0.1;
    shadowAlpha = Global::slide(shadowAlpha, shadowTarget, FADE_STEP);
}

// The bitmap is looked up once and kept, so `makeTransparent` has no effect on an object whose
// still was already fetched.
const Surface& Renderable::stillLook() const {
    if (!still) still = &level.stills.look(className(), keyed);
    return *still;
}

void Renderable::render(const Painter& painter) const {
    if (!visible) return;
    const Painter here = painter.translated({x, y - altitude});
    if (!fast) return paint(here.colored(colorTransform, alpha));
    here.draw(stillLook());
}

void Renderable::renderExtra2(const Painter& painter, const DisplayObject& object) const {
    if (!object.visible || object.alpha <= 0) return;
    const Point half{std::floor(level.viewOffset.x / 2), std::floor(level.viewOffset.y / 2)};
    object.paint(painter.translated({-level.viewOffset.x, -level.viewOffset.y}).posed(object).translated(half));
}

void Renderable::renderShadow(const Painter& painter) const {
    // A shadow must be set even where `shadowMC` is drawn instead, because its size still places
    // the clip.
    if (!shadow || !visible || shadowAlpha <= 0) return;
    // The art is drawn at twice its size, so its plain size is half of what is drawn: art 20 wide
    // covers 40 and starts 20 left of the anchor.
    const Painter here = painter.translated(position() + shadowLocal - shadowSize()).faded(shadowAlpha);
    if (shadowMC) shadowMC->paint(here);
    else here.draw(level.stills.shadow(*shadow));
}

void Renderable::prepareStills() const {
    if (fast) stillLook();
    if (shadow && !shadowMC) level.stills.shadow(*shadow);
}

bool Renderable::hearCue(std::string_view cue) {
    const Renderable* acting = std::exchange(level.updating, this);
    const bool heard = onCue(cue);
    level.updating = acting;
    return heard;
}

}  // namespace gelatrix
