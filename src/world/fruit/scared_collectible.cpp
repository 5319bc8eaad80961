/*
 * Steps to the neighbour furthest from the players, or wanders if none is further than its own
 * cell. Height picks the distance field and the rules for entering a cell.
 */
#include "world/fruit/scared_collectible.hpp"

#include "world/level.hpp"

namespace gelatrix {

ScaredCollectible::ScaredCollectible(const Art& art, Level& level, Cell cell, double speed, double height)
    : WalkingCollectible(art, level, cell, speed, height) {
    if (altitude > 0) level.roamers.enter(*this);
}

void ScaredCollectible::update() {
    WalkingCollectible::update();
    if (isAtRest()) nextStep();
}

void ScaredCollectible::nextStep() {
    if (const auto way = findEscape(altitude > 0 ? Field::Fly : Field::Path)) walk(*way);
    else wander();
}

bool ScaredCollectible::mayEnter(const Tile& target) const {
    if (altitude == 0) return WalkingCollectible::mayEnter(target);
    const auto uncollected = [](const Collectible& other) { return !other.collected; };
    // A flier passes over walls that aren't tall, and keeps off uncollected fruit among the
    // roamers, which it joined in the constructor.
    return !(target.wall && target.tall) && !level.roamers.find<Collectible>(target.cell, uncollected);
}

}  // namespace gelatrix
