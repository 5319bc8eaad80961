#pragma once

#include "world/walker.hpp"

namespace gelatrix {

// Hovers over the maze. A player who steps under it is beamed up, steers it over everything but tall walls,
// takes fruit through its beam, and drops out with the fire key.
class AlienShip final : public Walker {
public:
    static constexpr double ALTITUDE = 74;

    AlienShip(const Art& art, Level& level, Cell cell);

    Player* playerInside = nullptr;
    // The rider, unless it is an alien's clone.
    Player* realRider() const;
    // The real rider of a ship on the cell of an object, if there is one.
    static Player* riderOver(const Renderable& object);

    // The rider's keys.
    void steer(Direction direction);
    void actionInput();

    // Kills the rider. The ship then drops in again over its start cell. Returns whether it went off: a ship that is
    // already exploding, dropping in or flying home does not.
    bool explode();
    void addFruitBeam();
    // When its last rider dies, an empty ship flies home, where the other players can reach it.
    void onDeathOf(const Player& player);
    // Lets go of a clone that is about to be destroyed.
    void forget(const Player& player);

    void update() override;
    bool canHoverOver(Cell next) const;
    bool checkWalkable(Direction direction) override { return canHoverOver(cell.step(direction)); }
    void walk(Direction direction) override;

private:
    enum class Beam { Off, Up, Down };

    void stepped() override;
    void frameControl() override;
    void suckUpPlayer(Player& player);
    void dropPlayer();
    void updateBeam();
    void switchLight(std::string_view label, std::string_view from, std::string_view to);
    void updateExplosion();
    void updateRespawn();
    void updateFlightHome();
    void flyTowardsHome();
    // Returns whether it has come down to its hovering height.
    bool settle();

    static constexpr int REAPPEARS = 60;  // on the respawn timer

    const Cell startTile;
    const Player* lastPlayerInside = nullptr;
    Beam beam = Beam::Off;
    int noControlTimer = 0;
    int redLightTimer = 0;
    int explosionTimer = 0;
    int respawnTimer = REAPPEARS - 1;  // so that every ship drops in as the level starts
    bool returning = false;
    bool landingPhase = false;
};

}  // namespace gelatrix
