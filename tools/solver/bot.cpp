#include "solver/bot.hpp"

#include "solver/threats.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/enemies/flying_enemy.hpp"
#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr int SIGHT = 5;

int distanceBetween(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Facing a new way without stepping takes a standstill, and then the direction and fire together.
std::optional<Keys> shoot(const Player& player, Direction way) {
    if (player.lastDirection == way && player.frameAction != "Slide") return Keys{Direction::None, true};
    if (!player.isMoving() && player.frameAction == "Stand") return Keys{way, true};
    return {};
}

}  // namespace

Keys Bot::decide(const Player& player, Keys held, const CellMap<float>& danger, const Bot* leader) {
    if (player.dead || player.isBullet()) return {};
    if (held.fire) return {};  // the key must come up before it can fire again
    return choose(player, danger, leader);
}

void Bot::improvise() {
    whim = static_cast<Direction>(random.below(5));
    whimTurns = 1 + random.below(6);
    if (random.below(3) > 0) return;
    aim = std::exchange(whim, Direction::None);
    whimTurns = 0;
}

Keys Bot::choose(const Player& player, const CellMap<float>& danger, const Bot* leader) {
    const bool onFoot = !player.cannon && !player.alienShip;
    if (whimTurns == 0 && random.next() < temper.whimsy) improvise();
    if (whimTurns > 0) return --whimTurns, Keys{whim};

    const Router router(player, danger, temper.margin);
    const CellMap<float> prices = priceGoals(player, leader);
    if (player.alienShip && prices[router.origin()] < UNREACHED &&
        !player.level.tileGrid.getTile(router.origin()).collectibleInside &&
        std::ranges::none_of(player.level.dragonFruitList, &Collectible::visible)) {
        return {Direction::None, true};
    }
    const auto route = router.towards(prices);
    goal = route ? std::optional(route->goal) : std::nullopt;

    if (onFoot && aim == Direction::None && random.next() < (route ? temper.icing / 3 : temper.icing * 2))
        aim = targetInLine(player, !route);
    if (onFoot && aim != Direction::None) {
        const auto keys = shoot(player, aim);
        if (keys || !player.isMoving()) aim = keys || player.frameAction == "Slide" ? Direction::None : aim;
        return keys.value_or(Keys{});
    }
    return follow(player, route ? *route : router.escape(), router.origin());
}

Keys Bot::follow(const Player& player, const Router::Route& route, Cell origin) const {
    if (player.cannon) return route.way == player.lastDirection ? Keys{Direction::None, true} : Keys{route.way};
    const bool there = origin == player.cell;
    if (route.chore == Router::Chore::LayIce) return there ? shoot(player, route.way).value_or(Keys{}) : Keys{};
    if (route.chore == Router::Chore::BreakIce && there && !player.getRelativeTile(route.way).ice()->isBreaking) {
        return {route.way, !player.isMoving() || player.moveDirection == route.way};
    }
    return {route.way};
}

CellMap<float> Bot::priceGoals(const Player& player, const Bot* leader) const {
    constexpr float OUT_OF_REACH = 150;  // for now
    constexpr float BOARDING = 60;
    constexpr float SPOKEN_FOR = 80;

    Level& level = player.level;
    const bool scrolls = std::max(level.camera.border.width, level.camera.border.height) > VIEW_SIZE;
    CellMap<float> prices(level.tileGrid, UNREACHED);
    const auto offer = [&](Cell cell, float price) {
        price += static_cast<float>(temper.fickleness * Random(taste + cell.x * 1000L + cell.y).next());
        if (leader && leader->goal) {
            price += (cell == *leader->goal ? SPOKEN_FOR : 0) +
                     (scrolls ? 12.0F * std::max(distanceBetween(cell, *leader->goal) - 6, 0) : 0);
        }
        prices[cell] = std::min(prices[cell], price);
    };

    std::vector<Cell> frozen;
    bool anyForAShip = false;
    for (const auto& object : level.activeArray) {
        const Collectible* fruit = object->asFruit();
        if (!fruit || fruit->kind != level.currentCollectibleNumber || fruit->collected) continue;
        const bool underIce = fruit->altitude == 0 && fruit->getTileUnderneath().ice();
        const bool hiding = fruit->currentLabel() == "Under" || fruit->currentLabel() == "Flying";
        if (underIce) frozen.push_back(fruit->cell);
        anyForAShip |= !underIce;
        if (player.alienShip ? !underIce : fruit->altitude == 0) offer(fruit->cell, hiding ? OUT_OF_REACH : 0);
    }

    for (const AlienShip* ship : level.alienShipList) {
        if (!player.alienShip && anyForAShip && !ship->playerInside) offer(ship->cell, BOARDING);
    }
    // A rider with only frozen fruit left gets out next to it, or as near as can be.
    for (const Tile& tile : level.tileGrid.list) {
        if (!player.alienShip || anyForAShip) break;
        const auto isNear = [&](Cell fruit) { return distanceBetween(fruit, tile.cell) <= 2; };
        if (tile.isEmpty() && std::ranges::any_of(frozen, isNear)) offer(tile.cell, 0);
    }
    return prices;
}

Direction Bot::targetInLine(const Player& player, bool enemiesOnly) const {
    for (const Direction way : DIRECTIONS) {
        for (int distance = 1; distance <= SIGHT; ++distance) {
            const Tile& tile = player.getRelativeTile(way, distance);
            if (tile.occupant<FlyingEnemy>()) break;  // it would only leap the ice
            const bool enemy = tile.walker() && !tile.player() && looksDangerous(*tile.walker());
            const bool runner =
                !enemiesOnly && tile.hasVisibleFruit() && tile.collectibleInside->position() != tile.cell.corner();
            if (distance > 1 && (enemy || runner)) return way;
            if (!tile.isEmpty()) break;
        }
    }
    return Direction::None;
}

}  // namespace gelatrix
