#pragma once

#include "world/enemies/enemy.hpp"

namespace gelatrix {

// Wanders while it is small, until it climbs an ice block and soaks it up.
// Swollen, it chases the players and spits the water at the first that it sees, which leaves it small again.
class SpongeEnemy final : public Enemy {
public:
    SpongeEnemy(const Art& art, Level& level, Cell cell);

    void update() override;
    bool checkWalkable(Direction direction) override;
    void walk(Direction direction) override;
    bool isBig() const { return form == Form::Big; }

private:
    enum class Form { Small, Climbing, Absorbing, Big, Spitting };

    void become(Form next);
    bool canClimb(const Tile& tile) const;
    bool freeAtTile(const Tile& tile) const override;
    void stepped() override { useTelepad(); }
    void rest();
    void updateClimb();
    void updateAbsorbing();
    void updateSpitting();
    void soakUpBlock();
    void spit();

    Form form = Form::Small;
    std::weak_ptr<IceTile> tileToAbsorb;  // the sponge has taken its cell, and it may have been breaking already
};

}  // namespace gelatrix
