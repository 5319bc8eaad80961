/*
 * Runs the narwhal through five states, changed by way of enter. Walking follows the sight field
 * and turns to boring when ice is in the way; on reaching a cell, stepped looks along the straight
 * lines for a player and may start the wind-up. A charge then goes on from cell to cell in
 * chargeOn until something stops it, and recovery leads back to walking.
 */
#include "world/enemies/drill_enemy.hpp"

#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr double WALK_SPEED = 2.5;
constexpr double CHARGE_SPEED = 13;
constexpr int SIGHT = 99;

constexpr int BORES_THROUGH = 37;
constexpr FrameRange STUCK{3, 62};  // of the recovery animation

}  // namespace

DrillEnemy::DrillEnemy(const Art& art, Level& level, Cell cell) : Enemy(art, level, cell) {
    enter(State::Walking);
}

void DrillEnemy::enter(State next) {
    // Indexed by the value of State, so the two must keep the same order.
    static constexpr std::string_view ACTIONS[] = {"Walk", "Break", "Drill1", "Drill2", "Drill3"};
    state = next;
    frameAction = ACTIONS[static_cast<int>(state)];
    moveSpeed = state == State::Charging ? CHARGE_SPEED : WALK_SPEED;
}

void DrillEnemy::update() {
    switch (state) {
        case State::Walking:
            movement();
            if (!isMoving()) nextStep();
            break;
        case State::Breaking: bore(); break;
        case State::WindingUp:
            if (animation().onLastFrame()) enter(State::Charging);
            break;
        case State::Charging:
            level.effects.loopSound("narwhal_drill", 0.7);  // first, so that a charge that ends at once can stop it
            movement();
            break;
        case State::Recovering: recover(); break;
    }
    // Comes last, so that a state entered in this frame shows its own animation before the next
    // update reads its frames.
    frameControl();
}

void DrillEnemy::nextStep() {
    if (!isOnPlayer(Field::See) && stepOrFaceIce(findDirection(Field::See))) enter(State::Breaking);
}

void DrillEnemy::bore() {
    if (animation().currentFrame() == BORES_THROUGH) {
        getRelativeTile(lastDirection).smashIce();
        level.sounds.playSound("squid_slap");
    }
    if (animation().onLastFrame()) enter(State::Walking);
}

void DrillEnemy::recover() {
    // After running into an enemy it skips the stuck part, from frame 3 straight to 63.
    if (!getStuck && animation().currentFrame() == STUCK.first) animation().gotoAndPlay(STUCK.last + 1);
    if (animation().onLastFrame()) enter(State::Walking);
}

void DrillEnemy::stepped() {
    useTelepad();
    speedFactor = 1;
    if (state == State::Charging) chargeOn();
    else lookForPlayer();
}

void DrillEnemy::lookForPlayer() {
    using enum Direction;
    for (const Direction way : {Up, Down, Left, Right}) {
        // The way back is left out: facing right, it misses a player on its left. With players on
        // two lines, the first in the list wins.
        if (way == reverseOf(lastDirection) || !seesPlayer(way)) continue;
        // A step of no length: the charge begins by arriving where it stands.
        moveDirection = lastDirection = way;
        enter(State::WindingUp);
        return;
    }
}

bool DrillEnemy::seesPlayer(Direction direction) const {
    for (int cells = 1; cells <= SIGHT; ++cells) {
        const Tile& tile = getRelativeTile(direction, cells);
        if (tile.wall || tile.occupant<DrillEnemy>()) return false;
        // A player in the very next cell starts no charge. Ice does not block the view, but walls
        // and other narwhals do.
        if (tile.player()) return cells > 1;
    }
    return false;
}

void DrillEnemy::chargeOn() {
    const Tile& next = getRelativeTile(lastDirection);
    // smashIce is asked last, so ice is broken only where the charge would otherwise end.
    if (!next.wall && (!next.itemInside || next.player() || next.smashIce())) return walk(lastDirection);

    getStuck = next.wall || !next.occupant<Enemy>();
    enter(State::Recovering);
    level.sounds.playSound("log_roll_hit");
    level.effects.fadeLoopSound("narwhal_drill", -1);
    level.effects.playSound("narwhal_hit", 0.9);
}

}  // namespace gelatrix
