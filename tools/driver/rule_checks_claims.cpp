#include "driver/rule_checker.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "driver/rule_checks.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/boot_enemy.hpp"
#include "world/enemies/deputy.hpp"
#include "world/enemies/fly_enemy.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

bool isLyingDeputy(Renderable& object) {
    auto* deputy = dynamic_cast<Deputy*>(&object);
    return deputy && !deputy->deputyIsDeadly();
}

bool hasStoodUpUnder(Renderable& deputy, Renderable& holder, Level& running) {
    return dynamic_cast<Deputy*>(&deputy) && running.tileGrid.getTile(deputy.cell).itemInside == &holder;
}

// An alien goes wherever its disguise goes, once it has one.
Renderable& asItShows(Renderable& object) {
    auto* alien = dynamic_cast<AlienEnemy*>(&object);
    return alien && alien->disguise() ? *alien->disguise() : object;
}

// Whether an alien's disguise on foot stands in that cell: it has walked in on whoever stood there, and squashes every
// real player in it as it comes close.
bool isDisguiseIn(Level& running, Cell cell) {
    return std::ranges::any_of(running.alienEnemyList, [&](const AlienEnemy* alien) {
        const Player* disguise = alien->disguise();
        return disguise && !disguise->dead && !disguise->alienShip && disguise->cell == cell;
    });
}

// Which two creatures on the ground may stand in one cell, and when:
// - a dead player and anything: it holds no cell of its own, and what killed it, or any walker, may step in;
// - an alien and its disguise, whose every step it follows, and so whatever may share a cell with the disguise;
// - a real player and an alien's disguise, which may walk into each other's cells: the disguise squashes the player
//   as it comes close;
// - two real players in the cell of a disguise, which walked in on the one, while the other walked in on it: a real
//   player may enter the cell of a disguise, which takes the cell as it walks in, and it squashes both as it comes
//   close;
// - a deputy lying on the floor and a player, who may walk over it until it gets up; or what stands where its sheriff
//   came down from its jump, where the sheriff leaves it as it goes on;
// - a deputy that stood up under what holds its cell, until one of them walks off: an enemy may walk in on a player who
//   stands on a lying deputy, and the deputy stands up when its time comes whatever stands on it;
// - a boot that has stomped down and whatever but another boot stepped in under it: in the air it holds no cell, and
//   it comes down where it hovered; a boot keeps out from under another that comes down, on foot as in the air;
// - a fly that comes down, rests or takes off without its cell, and whatever holds that cell: a player may walk in
//   under it while it is in the air, which kills nobody, and what kills that player steps in; and it gives its cell up
//   as it starts to take off, but rises only on the take-off's eleventh frame;
// - a walker whose cell a snow blob's new block took over, and whatever smashes the block and steps in (see
//   `icedOver`).
// Once the level has ended nothing kills a player any more, and what walks in on one crowds its cell: the checks of
// the cells stop there.
bool mayShareACell(Renderable& first, Renderable& second, Level& running,
                   const std::map<const Renderable*, Cell>& icedOver) {
    if (&asItShows(first) == &asItShows(second)) return true;
    Renderable& one = asItShows(first);
    Renderable& other = asItShows(second);
    Player* player = one.asPlayer();
    Player* otherPlayer = other.asPlayer();
    if ((player && player->dead) || (otherPlayer && otherPlayer->dead)) return true;
    if (player && otherPlayer && player->isClone() != otherPlayer->isClone()) return true;
    if (player && otherPlayer && !player->isClone() && !otherPlayer->isClone() && isDisguiseIn(running, player->cell))
        return true;
    if (hasStoodUpUnder(one, other, running) || hasStoodUpUnder(other, one, running)) return true;
    for (Renderable* it : {&one, &other}) {
        if (isLyingDeputy(*it)) return true;
        Renderable& beside = it == &one ? other : one;
        if (auto* boot = dynamic_cast<BootEnemy*>(it); boot && boot->isStomping() && !dynamic_cast<BootEnemy*>(&beside))
            return true;
        const std::string_view shown = it->currentLabel();
        const bool resting = shown == "Fall" || shown == "Tired" || shown == "TakeOff";
        if (dynamic_cast<FlyEnemy*>(it) && resting && running.tileGrid.getTile(it->cell).itemInside != it) return true;
        if (icedOver.contains(it)) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> RuleChecker::checkCrowding(Level& running) {
    if (running.ended) return std::nullopt;
    std::map<std::pair<int, int>, std::vector<Renderable*>> byCell;
    for (Renderable* creature : creatures) {
        if (isOnTheGround(*creature)) byCell[{creature->cell.x, creature->cell.y}].push_back(creature);
    }
    for (const auto& [cell, crowd] : byCell) {
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            for (std::size_t j = i + 1; j < crowd.size(); ++j) {
                if (!mayShareACell(*crowd[i], *crowd[j], running, icedOver))
                    return breach(*crowd[i], fmt::format("stands in one cell with {}", crowd[j]->className()));
            }
        }
    }
    return std::nullopt;
}

// A living player claims each cell as it sets out for it, and nothing may take a cell from it while it lives, save:
// - an alien's disguise, which may walk in on it, and a real player that walks in on the disguise after it (see
//   `mayShareACell`);
// - a block that a snow blob made on its cell, which takes the cell over from whatever held it (see `icedOver`);
// - anything, once the level has ended (see `mayShareACell`).
std::optional<std::string> RuleChecker::checkPlayersCells(Level& running) {
    if (running.ended) return std::nullopt;
    for (const auto& player : running.players) {
        if (player->dead || !isOnTheGround(*player) || icedOver.contains(player.get())) continue;
        Renderable* holder = running.tileGrid.getTile(player->cell).itemInside;
        if (Player* disguise = holder ? holder->asPlayer() : nullptr; disguise && disguise->isClone()) continue;
        if (holder && holder->asPlayer() && isDisguiseIn(running, player->cell)) continue;
        if (holder != player.get())
            return breach(*player, holder ? fmt::format("is alive but {} holds its cell", holder->className())
                                          : std::string("is alive but does not hold its cell"));
    }
    return std::nullopt;
}

// A cell's occupant claims it: an ice block or a wall stands on it, and a walker stands on it or is stepping into it.
// The level releases each frame what a walker left behind, and a dying block frees its cell, so after a frame no
// occupant is dead, gone from the level, or elsewhere; and a living block that no walker shares is its cell's occupant.
std::optional<std::string> RuleChecker::checkOccupantsExist(Level& running) {
    std::vector<const Renderable*> living(creatures.begin(), creatures.end());
    for (const auto* list : {&running.activeArray, &running.staticArray}) {
        for (const auto& object : *list) living.push_back(object.get());
    }
    std::ranges::sort(living);
    for (const Tile& tile : running.tileGrid.list) {
        if (tile.itemInside && !std::ranges::binary_search(living, tile.itemInside))
            return fmt::format(
                "frame {} (level {}, its frame {}): cell ({}, {}) names an object that is not in the "
                "level",
                frame, levelNumber, levelFrame, tile.cell.x, tile.cell.y);
    }
    return std::nullopt;
}

std::optional<std::string> RuleChecker::checkClaims(Level& running) {
    for (Tile& tile : running.tileGrid.list) {
        Renderable* occupant = tile.itemInside;
        if (!occupant) continue;
        const std::string where = fmt::format("holds cell ({}, {})", tile.cell.x, tile.cell.y);
        if (occupant->dead && !occupant->asPlayer()) return breach(*occupant, "is dead but " + where);
        if ((occupant->asWalker() || occupant->asIce()) && occupant->cell != tile.cell)
            return breach(*occupant, "stands elsewhere but " + where);
    }
    for (const auto& object : running.activeArray) {
        IceTile* block = object->asIce();
        // A block that is going may have lost its cell to what smashed it and stepped in.
        if (!block || block->dead || isGoing(*block)) continue;
        Renderable* occupant = running.tileGrid.getTile(block->cell).itemInside;
        if (occupant == block || (occupant && occupant->asWalker())) continue;
        return breach(*block, occupant ? fmt::format("shares its cell with the occupant {}", occupant->className())
                                       : std::string("is not its cell's occupant"));
    }
    return std::nullopt;
}

}  // namespace gelatrix
