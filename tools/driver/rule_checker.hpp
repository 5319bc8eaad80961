#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/signal.hpp"
#include "world/cell.hpp"

namespace gelatrix {

class Level;
class IceTile;
class Renderable;

// A rule that the running level broke, with where and when.
struct RuleBreach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks at the running level after each frame for what no rule allows: a walker off its rows and columns, a creature
// inside an ice block, an effect that starts again at once, a cell whose occupant does not stand on it.
class RuleChecker {
public:
    RuleChecker();

    // After each frame. Returns the first breach, naming the frame, the level and the object.
    std::optional<std::string> check();
    // The same, but throws the breach.
    void checkOrThrow();

    // The frames looked at so far.
    long frames() const { return frame; }

private:
    std::optional<std::string> checkWalkers(Level& level);
    std::optional<std::string> checkIce(Level& level);
    std::optional<std::string> checkClaims(Level& level);
    std::optional<std::string> checkEffects();
    std::string breach(const Renderable& object, std::string_view what) const;

    long frame = 0;
    const Level* level = nullptr;
    int levelNumber = 0;
    int levelFrame = 0;
    std::vector<Renderable*> creatures;  // of this frame
    // The frames of each effect's last two starts, within a level.
    std::map<std::string, std::pair<long, long>, std::less<>> starts;
    std::vector<Listener> hearing;
    // Where the fruit and the ice stood after the last frame.
    std::map<const Renderable*, Cell> fruitCells;
    std::set<std::pair<int, int>> iceCells;
    // The walkers on whose cells a block filled up, while they stay on them; none in a level's first frame, whose
    // blocks the level file placed.
    std::map<const Renderable*, Cell> icedOver;
    std::set<const IceTile*> iceSeen;  // after the last frame
    bool firstLook = true;
};

}  // namespace gelatrix
