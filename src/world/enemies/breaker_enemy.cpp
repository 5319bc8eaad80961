/*
 * Each update moves the squid, and once it rests nextStep either takes a step or turns it to ice
 * and sets breaking. From then on update no longer moves it: the attack's animation calls onCue,
 * whose cues sound, flash, smash and finally clear breaking. The sparks of a zap run on a timer of
 * their own, in either state.
 */
#include "world/enemies/breaker_enemy.hpp"

#include "world/ice_tile.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr int PUT_OFF_FRAMES = 90;
constexpr int ZAP_REACH = 99;
constexpr int ZAP_FRAMES = 12;

}  // namespace

BreakerEnemy::BreakerEnemy(const Art& art, Level& level, Cell cell, Attack attack, double speed)
    : Enemy(art, level, cell), attack(attack) {
    moveSpeed = speed;
    shunsTelepads = true;
}

void BreakerEnemy::update() {
    if (countForceRandomWalk > 0) --countForceRandomWalk;
    if (!breaking) {
        movement();
        if (!isMoving()) nextStep();
    }
    frameAction = breaking ? "Break" : "Walk";
    frameControl();
    if (!zaps.empty() && --zapLife < 1) dropZaps();
}

void BreakerEnemy::nextStep() {
    if (isOnPlayer(Field::See)) return;
    const auto way = findDirection(Field::See);  // which may itself come upon a telepad
    // The count is read after the search, since checkWalkable may just have raised it to 90; the
    // way found is then dropped at once, not a step later.
    breaking = stepOrFaceIce(countForceRandomWalk == 0 ? way : std::nullopt);
}

bool BreakerEnemy::checkWalkable(Direction direction) {
    // Merely asking about a telepad's cell starts the count anew. The base class then refuses the
    // cell, because shunsTelepads is set.
    if (getRelativeTile(direction).telepad) countForceRandomWalk = PUT_OFF_FRAMES;
    return Enemy::checkWalkable(direction);
}

// An attack's animation must carry resumeWalk: nothing else clears breaking, and the squid stands
// still until then.
bool BreakerEnemy::onCue(std::string_view cue) {
    if (cue == "playAttackSound") playAttackSound();
    else if (cue == "flashTileAhead") flashTileAhead();
    else if (cue == "breakTiles") breakTiles();
    else if (cue == "resumeWalk") breaking = false;
    else return false;
    return true;
}

void BreakerEnemy::playAttackSound() {
    switch (attack) {
        case Attack::Zap: level.sounds.playSound("squid_electric"); break;
        case Attack::Pound: level.sounds.playSound("squid_ground_pound"); break;
        case Attack::Hammer: level.sounds.playSound("squid_slap"); break;
    }
}

void BreakerEnemy::flashTileAhead() {
    if (IceTile* block = getRelativeTile(lastDirection).ice()) block->flash();
}

void BreakerEnemy::breakTiles() {
    switch (attack) {
        case Attack::Zap: zap(); break;
        case Attack::Pound: pound(); break;
        case Attack::Hammer: getRelativeTile(lastDirection).smashIce(); break;
    }
}

void BreakerEnemy::pound() {
    for (const int dx : {-1, 0, 1}) {
        for (const int dy : {-1, 0, 1}) {
            if (dx != 0 || dy != 0) level.tileGrid.getTile(cell + Cell{dx, dy}).smashIce();
        }
    }
}

void BreakerEnemy::zap() {
    zapLife = ZAP_FRAMES + 1;  // the cue comes before this frame's update, which takes one off at once
    // Stops at the first cell where smashIce returns false, so only smashed cells get a spark:
    // three blocks and then bare floor give three.
    for (int cells = 1; cells <= ZAP_REACH && getRelativeTile(lastDirection, cells).smashIce(); ++cells) {
        const auto& spark = zaps.emplace_back(level.art.make<Clip>("Zap"));
        spark->moveTo(cell.step(lastDirection, cells).anchor() + Point{0, TILE_SIZE / 2.0});
        level.cast.addChild(spark);
    }
}

void BreakerEnemy::dropZaps() {
    for (const auto& spark : zaps) spark->removeFromParent();
    zaps.clear();
}

void BreakerEnemy::render(const Painter& painter) const {
    Enemy::render(painter);
    for (const auto& spark : zaps) spark->paint(painter.translated(spark->position()));
}

}  // namespace gelatrix
