/*
 * Turns a parsed LevelDocument into a running Level. Art goes down first, then items; only after
 * that can paths be given to walkers and telepads be paired, since both are looked up by the cell
 * they were placed on. The HUD, the camera and the still pictures follow once the grid is filled.
 */
#include "game/brimora_game.hpp"
#include "platform/log.hpp"
#include "world/controller.hpp"
#include "world/floors/telepad.hpp"
#include "world/hud/hud.hpp"
#include "world/items.hpp"
#include "world/level.hpp"
#include "world/level_document.hpp"
#include "world/player/player.hpp"
#include "world/scenery.hpp"
#include "world/setpieces/set_pieces.hpp"

namespace gelatrix {
namespace {

// Column by column, so that a footprint further right or further down overrides an earlier one.
void placeArt(Level& level, const std::vector<std::string>& layer) {
    const int width = level.tileGrid.gridWidth;
    for (int x = 0; x < width; ++x) {
        // A layer may have fewer rows than the grid, and the rows it lacks get no art. The index
        // stays in range because the Reader leaves whole rows only.
        for (int y = 0; y * width < std::ssize(layer); ++y) {
            const std::string& className = layer[y * width + x];
            if (!placeSetPiece(level, className, {x, y})) placeScenery(level, className, {x, y});
        }
    }
}

Rect borderOf(const LevelDocument& document) {
    Point topLeft;
    Point bottomRight = Cell{document.width, document.height}.corner();
    bool begun = false;
    for (const auto& [code, cell] : document.items) {
        if (code == "border_tl") topLeft = cell.corner();
        // The far corner counts only if a border_tl came earlier in the list. One cell is added so
        // that the named cell lies inside the border: border_br at 9,7 gives the corner of cell
        // 10,8.
        if (code == "border_br" && begun) bottomRight = (cell + Cell{1, 1}).corner();
        begun |= code == "border_tl";
    }
    return Rect::between(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// A path belongs to the first walker that stands on its cell.
void attachPaths(Level& level, const std::vector<LevelDocument::Path>& paths) {
    std::map<const Tile*, Walker*> walkers;
    for (const auto& object : level.activeArray) {
        if (Walker* walker = object->asWalker()) walkers.emplace(&walker->getTileUnderneath(), walker);
    }
    for (const auto& [cell, points] : paths) {
        // Indexing the map yields null for a cell without a walker, so its path is skipped.
        // Several paths for one cell are joined end to end.
        if (Walker* walker = walkers[&level.tileGrid.getTile(cell)])
            walker->pathPoints.insert(walker->pathPoints.end(), points.begin(), points.end());
    }
}

}  // namespace

Level::Level(const LevelDocument& document, Container& content)
    : art(BrimoraGame::platform().art),
      random(BrimoraGame::platform().random),
      sounds(BrimoraGame::sound_manager()),
      effects(BrimoraGame::effects()),
      tileGrid(*this, document.width, document.height),
      stills(art) {
    constexpr int SETTLING_UPDATES = 5;

    build(document);
    showCollectiblesOfType(0);
    hud = std::make_unique<Hud>(*this, content);
    for (int i = 0; i < SETTLING_UPDATES; ++i) cameraUpdate();
    takeView();
    // This picks objects by viewOffset, so the view has to be taken first.
    prepareStills();
    trace("level initialized");
}

Level::~Level() {
    effects.stopAllLoops();
    trace("destroy");
}

void Level::build(const LevelDocument& document) {
    for (const auto& layer : document.artLayers) placeArt(*this, layer);
    for (const auto& [code, cell] : document.items) placeItem(*this, code, cell);
    camera.border = borderOf(document);
    attachPaths(*this, document.paths);
    for (const auto& [first, second] : document.pairs) {
        Telepad::pair(tileGrid.getTile(first).telepad, tileGrid.getTile(second).telepad);
    }
    // Has to follow the loop above, which is where telepads get their partners.
    Telepad::retireUnpaired(*this);
    tileGrid.renewSweeps();
    tileGrid.findPath();
}

void Level::addPlayer(Cell cell, int number) {
    // A level file has one start for each player, but a document made otherwise may repeat a marker, and nearly
    // everything in a level looks at every player.
    constexpr std::size_t MOST_PLAYERS = 16;
    const auto& joined = Controller::instance().playerInfoList;
    // Numbers count from 1. With two players joined, a start for number 3 is passed over without
    // an error.
    if (number > std::ssize(joined) || players.size() == MOST_PLAYERS) return;
    players.push_back(make<Player>(FLAVORS[joined[number - 1].flavor].artClass, cell, number));
    cast.addChild(players.back());
}

}  // namespace gelatrix
