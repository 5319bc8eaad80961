#include "world/enemies/egg_enemy.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr double EGG_SPEED = 1.7;
constexpr double CROCODILE_SPEED = 5;

}  // namespace

EggEnemy::EggEnemy(const Art& art, Level& level, Cell cell) : Enemy(art, level, cell) {
    moveSpeed = EGG_SPEED;
}

void EggEnemy::update() {
    // A waiting egg stands still, unless it has been shoved.
    if (!waitForOther || !isOnAnchor()) movement();
    if (!waitForOther && !isMoving()) nextStep();
    frameControl();

    if (isHatching() && animation().onLastFrame()) {
        frameAction = "Croc";
        waitForOther = false;
        moveSpeed = CROCODILE_SPEED;
    }
}

void EggEnemy::nextStep() {
    if (EggEnemy* other = findPartner()) {
        meet(*other);
    } else if (evolved || pathPoints.empty()) {
        wander();
    } else {
        patrol.pathTargetControl();
        patrol.nextStep();
    }
}

// One that stood still on the last frame does not look, so that a crocodile moves on after a meeting.
EggEnemy* EggEnemy::findPartner() const {
    if (frameAction != "Walk" && frameAction != "Croc") return nullptr;
    for (const Direction side : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
        auto* other = getRelativeTile(side).occupant<EggEnemy>();
        if (other && (!evolved || other->frameAction != "Croc")) return other;
    }
    return nullptr;
}

// The first to notice waits, and the second sets both off.
void EggEnemy::meet(EggEnemy& other) {
    if (other.waitForOther) {
        other.hatch();
        hatch();
    } else {
        waitForOther = !evolved;
    }
}

void EggEnemy::hatch() {
    if (evolved) return;
    frameAction = "Evolve";
    evolved = waitForOther = true;
    level.effects.playSound("egg_break", 0.7);
}

bool EggEnemy::checkWalkable(Direction direction) {
    return !getRelativeTile(direction).tall && Enemy::checkWalkable(direction);
}

void EggEnemy::frameControl() {
    if (!isMoving() && !waitForOther) return gotoAndPlay(frameAction = evolved ? "StandCroc" : "Stand");
    if (!isHatching()) frameAction = evolved ? "Croc" : "Walk";
    Walker::frameControl();
}

}  // namespace gelatrix
