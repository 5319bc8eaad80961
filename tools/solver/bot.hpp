#pragma once

#include "platform/host/random.hpp"
#include "solver/router.hpp"

namespace gelatrix {

// What one player holds down.
struct Keys {
    Direction direction = Direction::None;
    bool fire = false;

    bool operator==(const Keys&) const = default;
};

// How a bot plays.
struct Temper {
    float margin = -1;      // the frames that it keeps between itself and danger; below 0 it never dodges
    double icing = 0;       // how readily it shoots at an enemy or a running fruit in line with it
    double whimsy = 0;      // how often it does something at random
    double fickleness = 0;  // how far it strays from going for the nearest fruit

    static constexpr Temper careless() { return {}; }
    static constexpr Temper careful() { return {.margin = 8, .icing = 0.3, .whimsy = 0.004}; }
};

// Plays one player from what is on the screen, and knows nothing of the future or of any particular level.
class Bot {
public:
    Bot(const Temper& temper, std::uint64_t seed) : temper(temper), random(seed), taste(seed) {}

    // `held` is what it chose last time. A bot that follows a `leader` leaves it its fruit and stays in view of it.
    Keys decide(const Player& player, Keys held, const CellMap<float>& danger, const Bot* leader);

    // Does something at random for the next few turns.
    void improvise();

private:
    Keys choose(const Player& player, const CellMap<float>& danger, const Bot* leader);
    CellMap<float> priceGoals(const Player& player, const Bot* leader) const;
    Direction targetInLine(const Player& player, bool enemiesOnly) const;
    Keys follow(const Player& player, const Router::Route& route, Cell origin) const;

    Temper temper;
    Random random;
    std::uint64_t taste;
    std::optional<Cell> goal;
    Direction aim = Direction::None;  // of a shot that it is about to make
    Direction whim = Direction::None;
    int whimTurns = 0;
};

}  // namespace gelatrix
