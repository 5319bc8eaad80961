/*
 * Turns the name of an art class into a piece in the level. The rule table is expanded once into
 * an index by class name; each placement looks up its rule there, which may set walls, tall cells,
 * a shadow or the way of drawing. Art without a rule still becomes a piece, drawn from a shared
 * still.
 */
#include "world/scenery.hpp"

#include "util/text.hpp"
#include "world/level.hpp"
#include "world/scenery_table.hpp"
#include "world/static_object.hpp"

namespace gelatrix {
namespace {

const std::map<std::string, const SceneryRule*>& rulesByClass() {
    static const auto index = [] {
        std::map<std::string, const SceneryRule*> rules;
        for (const SceneryRule& rule : sceneryRules()) {
            for (std::string_view names = rule.names; !names.empty();) {
                const std::string name(takeUpTo(' ', names));
                const std::size_t dots = name.find("..");
                if (dots == std::string::npos) {
                    // `emplace` keeps an entry that is already there, which is what makes the
                    // first rule naming a class win.
                    rules.emplace(name, &rule);
                    continue;
                }
                // The stem ends before the last run of digits ahead of the dots:
                // "brick_wall5_2..3" gives the stem "brick_wall5_" and the numbers 2 and 3, both
                // included.
                const std::string stem = name.substr(0, name.find_last_not_of("0123456789", dots - 1) + 1);
                for (int n = std::stoi(name.substr(stem.size())); n <= std::stoi(name.substr(dots + 2)); ++n) {
                    rules.emplace(stem + std::to_string(n), &rule);
                }
            }
        }
        return rules;
    }();
    return index;
}

void castShadow(StaticObject& piece, const SceneryRule::Shadow& shadow) {
    std::string art(shadow.art);
    Point shift;
    if (art == "sh_") {
        art += piece.className();
        if (!piece.library().has(art)) art = borrowedShadow(piece.className());
        // Only a shadow named after its class is placed from the corner of the art's bounds; the
        // others are placed from the piece's own position.
        shift = piece.bounds().topLeft();
    }
    if (art.empty()) return;
    piece.setShadow(art);
    // The size is that of the shadow just set, so `setShadow` has to come first.
    const Point size = piece.shadowSize();
    piece.shadowLocal =
        shift + Point{shadow.x.pixels + shadow.x.plusSize * size.x, shadow.y.pixels + shadow.y.plusSize * size.y};
}

void apply(const SceneryRule& rule, StaticObject& piece) {
    using enum SceneryRule::Kind;
    switch (rule.kind) {
        case Solid:
            // Without listed walls the piece blocks its own cell alone. With them, that cell is
            // blocked only if a footprint covers it.
            if (rule.walls.empty()) piece.getTile().wall = true;
            for (const Footprint& wall : rule.walls) piece.makeWallSquare(wall, rule.tallWalls);
            for (const Cell offset : rule.tallCells) piece.getTile(offset).tall = true;
            piece.getTile().itemInside = &piece;
            castShadow(piece, rule.shadow);
            break;
        case Floor:
            piece.below = true;
            piece.makeTransparent();
            break;
        case Metal:
            piece.below = true;
            piece.getTile().metalTile = true;
            break;
        case Live:
        case Starfield: piece.setSlowRender(); break;
    }
}

}  // namespace

void placeScenery(Level& level, const std::string& className, Cell cell) {
    // Characters, screens and buttons have labels, and scenery has none.
    if (!level.art.has(className) || !level.art.art(className).symbol.labels.front().name.empty()) return;

    const auto piece = level.make<StaticObject>(className, cell);
    // Fast drawing is the default, and has to be set before the rule is applied, since animated
    // kinds switch it off again.
    piece->setFastRender();
    const auto rule = rulesByClass().find(className);
    const bool tabled = rule != rulesByClass().end();
    if (tabled) apply(*rule->second, *piece);
    level.add(tabled && rule->second->kind == SceneryRule::Kind::Starfield ? level.starfields : level.staticArray,
              piece);

    // The moving top is a piece of its own, one cell up. Its own name differs, so the call goes no
    // deeper.
    if (className == "windmill") placeScenery(level, "windmill_top_anim", cell.step(Direction::Up));
}

std::vector<std::string> tabledScenery() {
    std::vector<std::string> names;
    for (const auto& [name, rule] : rulesByClass()) names.push_back(name);
    return names;
}

}  // namespace gelatrix
