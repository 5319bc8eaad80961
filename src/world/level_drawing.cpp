#include <chrono>
#include <tuple>

#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr Color SNOW = 0xF6FEFE;

// No still picture or shadow reaches further than this from its object.
constexpr Rect LARGEST_REACH{-3 * TILE_SIZE, -6 * TILE_SIZE, 13 * TILE_SIZE, 11 * TILE_SIZE};

// Within a row, its fruit come first, then its other objects, then what stands above the row before.
enum class Pass { Fruit, Others, AboveFormerRow };

struct Entry {
    int row;
    Pass pass;
    double y;
    bool tall;
    const Renderable* object;

    bool operator<(const Entry& other) const {
        return std::tie(row, pass, y, tall) < std::tie(other.row, other.pass, other.y, other.tall);
    }
};

std::vector<Renderable*> inSight(const auto& objects, const Rect& seen) {
    const Rect near = Rect::between(seen.x - LARGEST_REACH.right(), seen.y - LARGEST_REACH.bottom(),
                                    seen.right() - LARGEST_REACH.x, seen.bottom() - LARGEST_REACH.y);
    std::vector<Renderable*> result;
    for (const auto& object : objects) {
        if (object->visible && (!object->isFastRender() || near.contains(object->position())))
            result.push_back(object.get());
    }
    return result;
}

}  // namespace

// The transition covers the screen while a level is built: time enough to make much of what its first frame will
// draw, which would otherwise all fall on that frame.
void Level::prepareStills() {
    constexpr std::chrono::milliseconds BUDGET{5};
    const auto deadline = std::chrono::steady_clock::now() + BUDGET;
    const Rect seen{-viewOffset.x, -viewOffset.y, VIEW_SIZE, VIEW_SIZE};
    for (const auto& objects : {inSight(players, seen), inSight(activeArray, seen), inSight(staticArray, seen)}) {
        for (const Renderable* object : objects) {
            if (std::chrono::steady_clock::now() >= deadline) return;
            object->prepareStills();
        }
    }
}

void Level::render(const Painter& painter) const {
    const Rect seen = painter.visibleArea();
    const auto scenery = inSight(staticArray, seen);
    const auto active = inSight(activeArray, seen);
    const auto iceCreams = inSight(players, seen);

    // Floors let this snow show through where they are white; the world's own colour goes on beyond the grid.
    const Point end = Cell{tileGrid.gridWidth, tileGrid.gridHeight}.corner();
    const Rect grid = Rect::between(0, 0, end.x, end.y);
    painter.fill(painter.visibleArea(), surround);
    if (surround != SNOW) painter.fill(painter.visibleArea().intersected(grid), SNOW);
    for (const auto& starfield : starfields) starfield->render(painter);
    for (const auto* list : {&iceCreams, &active, &scenery}) {
        for (const Renderable* object : *list) object->renderShadow(painter);
    }
    for (const Walker* worm : wormEnemyList) {
        if (worm->below) worm->render(painter);
    }

    std::vector<Entry> entries;
    for (const auto* list : {&scenery, &active, &iceCreams}) {
        for (Renderable* object : *list) {
            if (object->below && std::ranges::count(wormEnemyList, object) == 0) object->render(painter);
            if (object->below && !object->above) continue;
            const int row = std::clamp(object->drawingRow(), 0, tileGrid.gridHeight - 1);
            const Pass pass = object->above ? Pass::AboveFormerRow : object->asFruit() ? Pass::Fruit : Pass::Others;
            entries.push_back({row + object->above, pass, object->y, object->tall, object});
        }
    }
    std::stable_sort(entries.begin(), entries.end());
    for (const Entry& entry : entries) entry.object->render(painter);
}

}  // namespace gelatrix
