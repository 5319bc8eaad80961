#pragma once

#include "world/enemies/enemy.hpp"
#include "world/enemies/patrol.hpp"

namespace gelatrix {

// Waddles along its path, or at random without one. Beside another egg or a crocodile it hatches into a crocodile,
// which runs about at random. Its `frameAction` is its state: Walk, Stand, Evolve, Croc or StandCroc.
class EggEnemy final : public Enemy {
public:
    EggEnemy(const Art& art, Level& level, Cell cell);

    void update() override;
    bool checkWalkable(Direction direction) override;
    // Beside another egg that it noticed first, it stands and waits for one that walks to find it.
    bool isWaiting() const { return waitForOther && !isHatching(); }

private:
    bool isHatching() const { return frameAction == "Evolve"; }
    void nextStep();
    EggEnemy* findPartner() const;
    void meet(EggEnemy& other);
    void hatch();
    void frameControl() override;

    Patrol patrol{*this};
    bool evolved = false;       // from the first crack on
    bool waitForOther = false;  // also while it hatches
};

}  // namespace gelatrix
