/*
 * Moves the duck through a cycle of poses. On foot it steps down the jump field cell by cell;
 * standing, before it can start another step, it looks for a hurdle worth crossing and then
 * climbs, glides, falls and pauses. Taking off gives up the old cell and makes the landing cell
 * its own at once, while x and y catch up during the flight. Shed feathers sit in a list of their
 * own and drift down apart from the duck.
 */
#include "world/enemies/flying_enemy.hpp"

#include "world/flood.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr int JUMP_HEIGHT = 36;
constexpr int CLIMB_SPEED = 4;
constexpr int GLIDE_SPEED = 2;
// Enough frames to cover two cells at GLIDE_SPEED. The division must come out even, or the glide
// ends short of the landing cell.
constexpr int GLIDE_FRAMES = 2 * TILE_SIZE / GLIDE_SPEED;
constexpr int QUACK_TIME = 16;
constexpr int LANDING_PAUSE = 15;

constexpr int FEATHER_INTERVAL = 10;
constexpr int FEATHER_SCATTER = 25;
constexpr int FEATHER_SPEED = 2;
constexpr int FEATHER_LIFE = 50;
constexpr int FEATHER_FADE = 10;

}  // namespace

void FlyingEnemy::update() {
    // Each update of the pause shows the landing; the next one is on foot.
    if (movePose == Pose::Land && hesitateTime > 0) {
        --hesitateTime;
        return frameControl();
    }
    if (movePose == Pose::Land) movePose = Pose::Walk;

    if (movePose == Pose::Walk && !isMoving()) considerJump();
    if (isFlying()) flyOn();
    else walkOn();
    frameControl();

    if (isFlying() && level.frameNumber % FEATHER_INTERVAL == 0) dropFeather();
    updateFeathers();
}

void FlyingEnemy::walkOn() {
    // Kept in a field because findJumpDirection compares against it in the next update, before
    // this line runs again.
    jumpPathNum = distance(Field::Jump);
    if (jumpPathNum > 1 && getTileUnderneath().checked && !isMoving()) {
        // With no way nearer it backs off, rather than wait for a landing place to clear.
        auto way = findStepTo(jumpPathNum - 1);
        if (!way) way = findStepTo(jumpPathNum + 1);
        walk(way.value_or(Direction::None));
    }
    const bool lost = distance(Field::Jump) == UNREACHED;
    movement();
    if (lost && !isMoving()) wander();
}

std::optional<Direction> FlyingEnemy::findStepTo(float value) {
    for (const Direction way : DIRECTIONS) {
        if (getRelativeTile(way).distance(Field::Jump) == value && checkWalkable(way)) return way;
    }
    return {};
}

void FlyingEnemy::considerJump() {
    lastDirection = findJumpDirection();
    if (lastDirection == Direction::None) return;
    landTile = &getRelativeTile(lastDirection, 2);
    releaseTile();
    cell = landTile->cell;
    movePose = Pose::Climb;
    flyTime = flyAlong = 0;
}

Direction FlyingEnemy::findJumpDirection() const {
    Direction found = Direction::None;
    for (const Direction way : DIRECTIONS) {
        const Tile& beyond = getRelativeTile(way, 2);
        // The landing cell must be nearer by exactly the cost of a jump, so a hurdle is crossed
        // only where the field itself counted on it. If several ways qualify, the last one wins.
        if (!beyond.isEmpty() || beyond.distance(Field::Jump) != jumpPathNum - JUMP_COST) continue;
        const Tile& hurdle = getRelativeTile(way);
        if (hurdle.wall || hurdle.ice() || (hurdle.walker() && hurdle.walker()->canJumpOver())) found = way;
    }
    return found;
}

void FlyingEnemy::flyOn() {
    if (++flyTime == QUACK_TIME) level.sounds.playSound("duck");
    // Written again on each frame of the flight, so the landing cell stays taken although the duck
    // is not there yet.
    landTile->itemInside = this;

    if (movePose == Pose::Climb) {
        if (flyHeight < JUMP_HEIGHT) rise(CLIMB_SPEED);
        else movePose = Pose::Fly;
        above = lastDirection == Direction::Up || flyHeight >= JUMP_HEIGHT / 2;
    } else if (movePose == Pose::Fly) {
        const Cell stride = Cell{}.step(lastDirection, GLIDE_SPEED);
        if (flyAlong++ < GLIDE_FRAMES) moveTo({x + stride.x, y + stride.y});
        else movePose = Pose::Fall;
    } else {
        // Climb and fall share one step, so the height comes back to exactly 0, which the landing
        // test needs: nine frames of 4 up to 36, then nine down.
        rise(-CLIMB_SPEED);
        above = lastDirection == Direction::Down;
        if (flyHeight == 0) land();
    }
}

void FlyingEnemy::rise(int pixels) {
    flyHeight += pixels;
    // The shadow moves down by what the duck moves up, and so stays on the floor.
    y -= pixels;
    shadowLocal.y += pixels;
}

void FlyingEnemy::land() {
    cell = landTile->cell;  // a cactus may have shoved it in mid-air
    above = false;
    movePose = Pose::Land;
    hesitateTime = LANDING_PAUSE;
}

void FlyingEnemy::dropFeather() {
    const auto clip = level.art.make<Clip>(level.random.next() >= 0.5 ? "DuckFeather1" : "DuckFeather2");
    clip->moveTo({x, y + FEATHER_SCATTER * (2 * level.random.next() - 1)});
    clip->scaleX = clip->scaleY = 2;
    level.cast.addChild(clip);
    feathers.push_back({clip, FEATHER_LIFE});
}

void FlyingEnemy::updateFeathers() {
    for (auto& [clip, life] : feathers) {
        clip->y += FEATHER_SPEED;
        // The ten updates from life 10 to life 1 take a tenth each, so an opaque feather is clear
        // one update before it is removed.
        if (--life <= FEATHER_FADE) clip->alpha -= 1.0 / FEATHER_FADE;
        if (life == 0) clip->removeFromParent();
    }
    std::erase_if(feathers, [](const Feather& feather) { return feather.life == 0; });
}

void FlyingEnemy::frameControl() {
    constexpr std::array ACTIONS{"Walk", "Climb", "Fly", "Fall", "Land"};
    if (lastDirection != Direction::None) showFacing(ACTIONS[static_cast<int>(movePose)]);
}

void FlyingEnemy::render(const Painter& painter) const {
    for (const Feather& feather : feathers) renderExtra2(painter, *feather.clip);
    Enemy::render(painter);
}

}  // namespace gelatrix
