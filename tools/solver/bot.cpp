/*
 * Chooses the keys for one player in one frame. A whim comes first, then a route to the priced
 * goals, then a shot along a row or column, and last a step along the route or an escape. The
 * goal, aim and whim are kept between calls: a whim or a shot may take several frames, and another
 * bot may read the goal of its leader. The random draws are made in the order of these choices, so
 * moving or adding one changes the decisions after it.
 */
#include "solver/bot.hpp"

#include "solver/threats.hpp"
#include "world/enemies/alien_enemy.hpp"
#include "world/enemies/alien_ship.hpp"
#include "world/enemies/flying_enemy.hpp"
#include "world/fruit/collectible.hpp"
#include "world/ice_tile.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {
namespace {

constexpr int SIGHT = 5;
constexpr float LANDING_FRAMES = 36;  // to come down the beam and fire once

// Counts steps along rows and columns: from (2, 3) to (5, 1) is 3 + 2 = 5, and a diagonal
// neighbour is 2 away.
int distanceBetween(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Facing a new way without stepping takes a standstill, and then the direction and fire together.
std::optional<Keys> shoot(const Player& player, Direction way) {
    if (player.lastDirection == way && player.frameAction != "Slide") return Keys{Direction::None, true};
    if (!player.isMoving() && player.frameAction == "Stand") return Keys{way, true};
    return {};
}

bool isNearAClone(const Player& player) {
    return std::ranges::any_of(player.level.activeArray, [&](const auto& object) {
        return dynamic_cast<AlienEnemy*>(object.get()) && distanceBetween(object->cell, player.cell) <= 2;
    });
}

bool isWanted(const Collectible* fruit, const Level& level) {
    return fruit && fruit->kind == level.currentCollectibleNumber && !fruit->collected;
}

bool isUnderIce(const Collectible& fruit) {
    return fruit.altitude == 0 && fruit.getTileUnderneath().ice();
}

bool isWithinFlight(const Collectible& fruit) {
    return fruit.altitude > 0 || fruit.getTileUnderneath().distance(Field::Fly) < UNREACHED;
}

// Once its beam can take no more, a rider gets out: at the end of a line of ice that holds fruit, or else anywhere.
std::vector<Cell> landingPlaces(Level& level) {
    std::vector<Cell> places;
    bool anyBeyondFlight = false;
    for (const auto& object : level.activeArray) {
        const Collectible* fruit = object->asFruit();
        if (!isWanted(fruit, level)) continue;
        if (!isWithinFlight(*fruit)) {
            anyBeyondFlight = true;
            continue;
        }
        // One wanted fruit that lies free within flight is enough to keep the rider aboard, so the
        // places found so far are dropped.
        if (!isUnderIce(*fruit)) return {};
        for (const Direction way : DIRECTIONS) {
            // Starts on the fruit's own iced cell and goes on to the first cell without ice; if
            // that one is not empty, this way offers no place.
            Cell cell = fruit->cell;
            while (level.tileGrid.getTile(cell).ice()) cell = cell.step(way);
            if (level.tileGrid.getTile(cell).isEmpty()) places.push_back(cell);
        }
    }
    // With no wanted fruit at all the list stays empty; the whole level is offered only if some
    // fruit is beyond flight and no line of ice gave a place.
    if (!places.empty() || !anyBeyondFlight) return places;
    for (const Tile& tile : level.tileGrid.list) {
        if (tile.isEmpty()) places.push_back(tile.cell);
    }
    return places;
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
    // Two times in three the whim stays a walk of 1 to 6 turns. Otherwise its direction becomes
    // the aim of a shot, and with no turns left choose goes on to its route in the same call.
    if (random.below(3) > 0) return;
    aim = std::exchange(whim, Direction::None);
    whimTurns = 0;
}

Keys Bot::choose(const Player& player, const CellMap<float>& danger, const Bot* leader) {
    const bool onFoot = !player.cannon && !player.alienShip;
    if (whimTurns == 0 && random.next() < temper.whimsy) improvise();
    if (whimTurns > 0) return --whimTurns, Keys{whim};

    const auto aloft = player.alienShip ? std::optional(framesUntilDangerToShips(player.level)) : std::nullopt;
    const Router router(player, aloft ? *aloft : danger, temper.margin);
    CellMap<float> prices = priceGoals(player, leader);
    if (player.alienShip) {
        for (const Cell cell : landingPlaces(player.level)) {
            // The danger on foot counts here, not that to ships, because the rider will stand in
            // this cell. With a margin of 5, the cell must stay clear for at least 36 + 5 = 41
            // frames; a negative margin skips the test.
            if (temper.margin >= 0 && danger[cell] < LANDING_FRAMES + temper.margin) continue;
            // Already over a landing place: press no direction, and fire only once the ship is at
            // rest.
            if (cell == router.origin()) return {Direction::None, !player.alienShip->isMoving()};
            prices[cell] = 0;
        }
    }
    const auto route = router.towards(prices);
    // Cleared when there is no route, so a bot that follows this one is not kept off an old goal.
    goal = route ? std::optional(route->goal) : std::nullopt;

    // A bot without a route shoots more readily, but at enemies only: an icing of 0.3 gives a
    // chance of 0.6, against 0.1 with a route.
    if (onFoot && aim == Direction::None && random.next() < (route ? temper.icing / 3 : temper.icing * 2))
        aim = targetInLine(player, !route);
    if (onFoot && aim != Direction::None) {
        const auto keys = shoot(player, aim);
        // The aim is given up once the shot is sent, or if the player is in its slide without
        // moving. Until then no key is held, so that the player can come to the standstill that
        // shoot needs for turning.
        if (keys || !player.isMoving()) aim = keys || player.frameAction == "Slide" ? Direction::None : aim;
        return keys.value_or(Keys{});
    }
    return follow(player, route ? *route : router.escape(), router.origin());
}

Keys Bot::follow(const Player& player, const Router::Route& route, Cell origin) const {
    // In a cannon, turn to the route's way first and fire only when already facing it.
    if (player.cannon) return route.way == player.lastDirection ? Keys{Direction::None, true} : Keys{route.way};
    const bool there = origin == player.cell;
    if (route.chore == Router::Chore::LayIce) return there ? shoot(player, route.way).value_or(Keys{}) : Keys{};
    // Relies on the router giving BreakIce only where the next tile holds ice, as ice() is
    // dereferenced. Ice that is already breaking is not fired at again.
    if (route.chore == Router::Chore::BreakIce && there && !player.getRelativeTile(route.way).ice()->isBreaking) {
        return {route.way, !player.isMoving() || player.moveDirection == route.way};
    }
    // A clone obeys a key at once, even while the player is still finishing a step or waiting for ice to fall apart.
    const bool early = player.isMoving() ? route.way != player.moveDirection : route.chore != Router::Chore::None;
    if (early && isNearAClone(player)) return {};
    return {route.way};
}

CellMap<float> Bot::priceGoals(const Player& player, const Bot* leader) const {
    constexpr float OUT_OF_REACH = 150;  // a fruit under the ground or in the air, until it comes back
    constexpr float BOARDING = 60;
    constexpr float SPOKEN_FOR = 80;

    Level& level = player.level;
    const bool scrolls = std::max(level.camera.border.width, level.camera.border.height) > VIEW_SIZE;
    CellMap<float> prices(level.tileGrid, UNREACHED);
    const auto offer = [&](Cell cell, float price) {
        // Seeded from the bot's taste and the cell, so a cell gets the same surcharge on every
        // call and the bot does not waver between goals; cell (3, 4) adds 3004 to the seed.
        price += static_cast<float>(temper.fickleness * Random(taste + cell.x * 1000L + cell.y).next());
        if (leader && leader->goal) {
            // The leader's own goal costs 80 more. In a level larger than the view, distance from
            // that goal costs too: 10 cells away adds 12 * (10 - 6) = 48.
            price += (cell == *leader->goal ? SPOKEN_FOR : 0) +
                     (scrolls ? 12.0F * std::max(distanceBetween(cell, *leader->goal) - 6, 0) : 0);
        }
        prices[cell] = std::min(prices[cell], price);
    };

    bool anyForAShip = false;
    for (const auto& object : level.activeArray) {
        const Collectible* fruit = object->asFruit();
        if (!isWanted(fruit, level)) continue;
        const bool underIce = isUnderIce(*fruit);
        const bool hiding = fruit->currentLabel() == "Under" || fruit->currentLabel() == "Flying";
        anyForAShip |= !underIce && isWithinFlight(*fruit);
        // A rider is offered fruit that is not under ice, a walker any fruit at altitude 0, even
        // under ice.
        if (player.alienShip ? !underIce : fruit->altitude == 0) offer(fruit->cell, hiding ? OUT_OF_REACH : 0);
    }

    for (const AlienShip* ship : level.alienShipList) {
        // Needs the loop over the fruit to be finished, since any one fruit within a ship's reach
        // makes boarding worthwhile.
        if (!player.alienShip && anyForAShip && !ship->playerInside) offer(ship->cell, BOARDING);
    }
    return prices;
}

// Returns the first way that holds a target, in the order of DIRECTIONS, even if another way has a
// nearer one.
Direction Bot::targetInLine(const Player& player, bool enemiesOnly) const {
    for (const Direction way : DIRECTIONS) {
        for (int distance = 1; distance <= SIGHT; ++distance) {
            const Tile& tile = player.getRelativeTile(way, distance);
            if (tile.occupant<FlyingEnemy>()) break;  // it would only leap the ice
            const bool enemy = tile.walker() && !tile.player() && looksDangerous(*tile.walker());
            // A fruit that is not at the corner of its cell is between two cells, which marks it
            // as on the move.
            const bool runner =
                !enemiesOnly && tile.hasVisibleFruit() && tile.collectibleInside->position() != tile.cell.corner();
            // Tested before the line of sight ends, since the target itself may be what fills the
            // tile. A target right beside the player is passed over.
            if (distance > 1 && (enemy || runner)) return way;
            if (!tile.isEmpty()) break;
        }
    }
    return Direction::None;
}

}  // namespace gelatrix
