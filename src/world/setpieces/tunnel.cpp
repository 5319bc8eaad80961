/*
 * Builds stretches of tunnel from a table of layouts. A caller looks a section up by its art class
 * and hands it to the constructor, which marks the grid cells, sets the shadow and adds the roofs
 * as separate static objects. The cell marking runs in layers, each overriding part of the one
 * before.
 */
#include "world/setpieces/tunnel.hpp"

#include "world/level.hpp"

namespace gelatrix {

// Cells are offsets from the section's own, and the shadow's corner is in pixels from that cell's.
struct Tunnel::Section {
    struct Roof {
        std::string_view art;
        Cell cell;
    };

    std::string_view art;
    // First and last cell of the rectangle, both included; the passage and the open corners are
    // then cut out of it.
    Footprint walls;
    std::vector<Cell> passage;
    // Cells of the rectangle that the section leaves free to walkers and flyers alike.
    std::vector<Cell> openCorners;
    std::vector<Roof> roofs;
    std::string_view shadow{};
    Point shadowCorner{};
};

// The table is built on the first call and never changes, so a returned pointer stays good for
// later calls. An unknown name gives null.
const Tunnel::Section* Tunnel::findSection(std::string_view className) {
    // clang-format off
    static const std::vector<Section> SECTIONS{
        {"tunnel_vertical_up", {{0, 1}, {2, 1}}, {{1, 1}}, {},
         {{"tunnel_roof_vertical_up", {0, 1}}}},
        {"tunnel_vertical_mid", {{0, 1}, {2, 1}}, {{1, 1}}, {},
         {{"tunnel_roof_vertical_mid", {0, 1}}}},
        {"tunnel_vertical_down", {{0, 1}, {2, 2}}, {{1, 1}, {1, 2}}, {},
         {{"tunnel_roof_vertical_down", {0, 0}}},
         "tunnel_shadow_vertical_BOTTOM", {-6, 36}},
        {"tunnel_horizontal_left", {{1, 0}, {1, 2}}, {{1, 1}}, {},
         {{"tunnel_roof_horizontal_left", {0, 0}}},
         "tunnel_shadow_horizontal_LEFT", {0, -42}},
        {"tunnel_horizontal_mid", {{0, 0}, {0, 2}}, {{0, 1}}, {},
         {{"tunnel_roof_horizontal_mid", {0, 0}}}},
        {"tunnel_horizontal_right", {{0, 0}, {0, 2}}, {{0, 1}}, {},
         {{"tunnel_roof_horizontal_right", {0, 0}}},
         "tunnel_shadow_horizontal_RIGHT", {0, -42}},
        {"tunnel_cross", {{0, 0}, {4, 3}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 0}, {2, 2}, {2, 3}},
         {{0, 3}, {4, 3}},
         {{"tunnel_roof_cross_top", {0, 1}}, {"tunnel_roof_cross_bottom", {0, 1}},
          {"tunnel_roof_cross_left", {0, 0}}, {"tunnel_roof_cross_right", {4, 0}}},
         "tunnel_shadow_cross", {-36, -78}},
        {"tunnel_NE", {{0, 0}, {3, 3}}, {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 3}}, {{0, 3}},
         {{"tunnel_roof_NE", {1, 1}}, {"tunnel_roof_NE_left", {0, 0}}},
         "tunnel_shadow_L_NE", {-36, -42}},
        {"tunnel_NW", {{0, 0}, {3, 3}}, {{1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}}, {{3, 3}},
         {{"tunnel_roof_NW", {0, 1}}, {"tunnel_roof_NW_right", {3, 0}}},
         "tunnel_shadow_L_NW", {0, -42}},
        {"tunnel_SW", {{0, 1}, {3, 3}}, {{1, 1}, {1, 2}, {2, 2}, {3, 2}}, {},
         {{"tunnel_roof_SW", {0, 1}}},
         "tunnel_shadow_L_SW", {0, -42}},
        {"tunnel_SE", {{0, 1}, {3, 3}}, {{0, 2}, {1, 2}, {2, 2}, {2, 1}}, {},
         {{"tunnel_roof_SE", {0, 1}}},
         "tunnel_shadow_L_SE", {-36, -6}},
    };
    // clang-format on
    const auto section = std::ranges::find(SECTIONS, className, &Section::art);
    return section == SECTIONS.end() ? nullptr : &*section;
}

Tunnel::Tunnel(const Art& art, Level& level, Cell cell, const Section& section) : StaticObject(art, level, cell) {
    setFastRender();
    if (!section.shadow.empty()) {
        setShadow(section.shadow);
        shadowLocal = section.shadowCorner + shadowSize();
    }

    // The walls must come first, since they set both flags on the whole rectangle. For
    // tunnel_horizontal_mid that is (0, 0) to (0, 2); the passage then clears the wall flag of (0,
    // 1) but leaves it tall, so walkers pass and flyers do not.
    makeWallSquare(section.walls, true);
    for (const Cell offset : section.passage) makeTunnel(offset);
    for (const Cell offset : section.openCorners) getTile(offset).wall = getTile(offset).tall = false;

    for (const auto& [roofArt, offset] : section.roofs) {
        // Roof offsets count from the section's cell: with tunnel_cross on (5, 5), the right roof
        // at {4, 0} stands on (9, 5).
        const auto roof = level.make<StaticObject>(roofArt, cell + offset);
        roof->setFastRender();
        // Both flags are set before the roof joins the level's list.
        roof->above = roof->aboveOtherObjectOnTile = true;
        level.add(level.staticArray, roof);
    }
}

}  // namespace gelatrix
