#include "world/fruit/scared_collectible.hpp"

#include "world/level.hpp"

namespace gelatrix {

ScaredCollectible::ScaredCollectible(const Art& art, Level& level, Cell cell, double speed, double height)
    : WalkingCollectible(art, level, cell, speed, height) {
    if (altitude > 0) level.dragonFruitList.push_back(this);
}

void ScaredCollectible::update() {
    WalkingCollectible::update();
    if (isAtRest()) nextStep();
}

void ScaredCollectible::nextStep() {
    if (const auto way = findEscape(altitude > 0 ? Field::Fly : Field::Path))
        walk(*way);
    else
        wander();
}

bool ScaredCollectible::canEnter(const Tile& target) {
    if (altitude == 0) return WalkingCollectible::canEnter(target);
    const auto isThere = [&](const Collectible* other) { return !other->collected && other->cell == target.cell; };
    return !(target.wall && target.tall) && std::ranges::none_of(level.dragonFruitList, isThere);
}

}  // namespace gelatrix
