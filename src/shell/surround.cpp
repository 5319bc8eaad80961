/*
 * Fills the area around the game view with a staggered grid of flakes, as the stage's backdrop.
 * The grid is anchored to the view, so a resized window shows more or less of it without shifting
 * it.
 */
#include "shell/surround.hpp"

#include "platform/display/stage.hpp"
#include "shell/view.hpp"

namespace gelatrix {

Rect Surround::bounds() const {
    return stage() ? stage()->visibleArea() : Rect{};
}

void Surround::onAddedToStage(Stage& stage) {
    stage.backdrop = this;
    backdropOf = &stage;
}

void Surround::onRemovedFromStage() {
    // Another backdrop may have taken over since, and that one must stay.
    if (backdropOf && backdropOf->backdrop == this) backdropOf->backdrop = nullptr;
    backdropOf = nullptr;
}

// However far the painter reaches: beyond the visible area too, for the window around it.
void Surround::paint(const Painter& painter) const {
    constexpr Point FIRST{GAME_VIEW.width / 2, 16};
    constexpr Point PITCH{62, 58};

    const double reach = flake->bounds().right();
    const Rect area = painter.visibleArea().grown(reach);
    // A flake is skipped only if its centre lies deeper than its reach inside the view.
    const Rect behindView = GAME_VIEW.grown(-reach);
    const auto firstFrom = [](double edge, double first, double pitch) { return std::ceil((edge - first) / pitch); };

    // For a top edge at -100, the first row is ceil(-116 / 58) = -2, at y = -100.
    for (double row = firstFrom(area.y, FIRST.y, PITCH.y); FIRST.y + row * PITCH.y < area.bottom(); ++row) {
        const Point start{FIRST.x + row * PITCH.x / 2, FIRST.y + row * PITCH.y};
        for (Point at = start + Point{firstFrom(area.x, start.x, PITCH.x) * PITCH.x, 0}; at.x < area.right();
             at.x += PITCH.x) {
            if (!behindView.contains(at)) flake->paint(painter.translated(at));
        }
    }
}

}  // namespace gelatrix
