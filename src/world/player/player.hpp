#pragma once

#include "util/hidden_number.hpp"
#include "world/flavors.hpp"
#include "world/player/controls.hpp"
#include "world/player/ice_ray.hpp"
#include "world/walker.hpp"

namespace gelatrix {

class AlienEnemy;
class Cannon;

// An ice cream under a player's control; or, as a clone, an alien's disguise that obeys the same keys.
class Player final : public Walker {
public:
    enum class Death { Plain, Squashed, InShip };

    Player(const Art& art, Level& level, Cell cell, int number, AlienEnemy* alienEnemy = nullptr);

    const int number;  // from 1
    const Flavor& flavor;
    HiddenNumber score;

    // Set by what holds or carries it.
    bool onIce = false;  // for this frame only
    Cannon* cannon = nullptr;
    AlienShip* alienShip = nullptr;
    bool hasWalkedOutOfBeam = true;  // a ship takes a dropped player again only after a step
    int noControlTimer = 0;

    bool isClone() const { return alienEnemy != nullptr; }
    bool isBullet() const { return countBullet > 0; }
    bool shouldAppearAsAlien() const;

    // Refused once the level has ended, and inside a ship unless the ship itself is the cause.
    void die(Death death = Death::Plain);
    // Holds it in place for good.
    void getStuck() { stuck = true; }
    // Starts its flight from a cannon.
    void bulletShoot();
    // Takes a clone out of everything that refers to it, so that it can be destroyed.
    void withdraw();

    void update() override;
    bool checkWalkable(Direction direction) override;
    void walk(Direction direction) override;
    bool letsIn(const Player& other) const override { return other.isClone() != isClone(); }
    bool lightsTelepads() const override { return isMoving() && !stuck; }
    int drawingRow() const override { return Cell::containing(position()).y; }
    Player* asPlayer() override { return this; }

private:
    bool isSliding() const { return onIce && !onIceNewDirection; }

    void keyUpdate();
    void flyOn();
    void aimCannon();
    void steerShip();
    void walkByKeys();
    void slideOn();
    void readFireKey();
    void updateFiring();
    void chooseFiringPose();
    void checkContactCloneWithPlayers();
    void stepped() override;
    void frameControl() override;
    bool onCue(std::string_view cue) override;

    AlienEnemy* const alienEnemy;
    const Controls controls;
    IceRays iceRayArray;

    int turnTimer = 0;  // frames for which a direction has been held
    bool spaceKey = false;
    bool shootFrame = false;  // a firing is under way
    int shootFrameTimer = 0;
    bool shootDirectionChecked = false;
    bool shootBreak = false;

    bool squashed = false;
    bool stuck = false;
    int countStuck = 0;
    bool onTelepad = false;
    bool waitingOnTelepad = false;   // its telepad could not send it on as it arrived
    bool onIceNewDirection = false;  // a slide has ended against something

    int countBullet = 0;  // in flight, 1 more than the cells passed
    bool transitionBullet = false;
    int countCannonTurn = 0;
};

}  // namespace gelatrix
