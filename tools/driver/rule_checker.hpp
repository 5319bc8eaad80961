#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/signal.hpp"
#include "world/cell.hpp"

namespace gelatrix {

class DisplayObject;
class Level;
class IceTile;
class Renderable;

// A rule that the running level broke, with where and when.
struct RuleBreach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Looks at the running level after each frame for what no rule allows: a walker off its rows and columns, or drawn
// more than a cell from the cell it holds; two creatures in one cell; a living player that does not hold its own; a
// creature inside an ice block; a walker faster than its pace, or one that walks on the spot; a worm that shows its
// mound above the floor; an effect that starts again at once; a cell whose occupant does not stand on it; a level
// started again, replaced or ended under the open options menu.
// The checks, each with what its rules allow, live by family: rule_checks_places.cpp, rule_checks_claims.cpp,
// rule_checks_ice.cpp and rule_checks_sounds.cpp.
class RuleChecker {
public:
    RuleChecker();

    // After each frame. Returns the first breach, naming the frame, the level and the object.
    std::optional<std::string> check();
    // The same, but each rule that the frame broke, with the first breach of each.
    std::vector<std::string> checkEach();
    // The same, but throws the breach.
    void checkOrThrow();

    // The frames looked at so far.
    long frames() const { return frame; }

private:
    std::optional<std::string> checkWalkers(Level& level);
    std::optional<std::string> checkDrawnOnTheirCells(Level& level);
    std::optional<std::string> checkCrowding(Level& level);
    std::optional<std::string> checkPlayersCells(Level& level);
    std::optional<std::string> checkIce(Level& level);
    std::optional<std::string> checkOccupantsExist(Level& level);
    std::optional<std::string> checkClaims(Level& level);
    std::optional<std::string> checkWorms(Level& level);
    std::optional<std::string> checkPaces(Level& level);
    std::optional<std::string> checkWalkingOnTheSpot(Level& level);
    std::optional<std::string> checkEffects();
    std::optional<std::string> checkUnderTheMenu(const Level* running);
    std::string breach(const Renderable& object, std::string_view what) const;

    long frame = 0;
    const Level* level = nullptr;
    int levelNumber = 0;
    int levelFrame = 0;
    std::vector<Renderable*> creatures;  // of this frame
    // An effect's last two starts by one source: the object whose update ran, or none for the level's own rules and
    // for the screens.
    struct Starts {
        std::string source;
        long last;
        long before;
    };
    void heard(std::string_view effect);
    // Orders an effect's starts by its name, then by the object that started it, however long that lives.
    struct SourceOrder {
        using Key = std::pair<std::string, std::weak_ptr<const DisplayObject>>;
        bool operator()(const Key& a, const Key& b) const {
            if (a.first != b.first) return a.first < b.first;
            return a.second.owner_before(b.second);
        }
    };

    // The frames of the last two starts of each effect by each source, within a level.
    std::map<SourceOrder::Key, Starts, SourceOrder> starts;
    std::vector<Listener> hearing;
    // Where the fruit and the ice stood after the last frame.
    std::map<const Renderable*, Cell> fruitCells;
    std::set<const Renderable*> splitting;  // the blueberries that were splitting
    std::set<std::pair<int, int>> iceCells;
    // The walkers on whose cells a block filled up, while they stay on them; none in a level's first frame, whose
    // blocks the level file placed.
    std::map<const Renderable*, Cell> icedOver;
    std::set<const IceTile*> iceSeen;  // after the last frame
    // Where the walkers bound to their pace were after the last frame, and how far their pace takes them in a frame. A
    // walker of a level begun again may take the place of one that has gone.
    struct Paced {
        std::weak_ptr<const DisplayObject> object;
        Point at;
        Cell cell;
        double pace;
        int frame;  // of the level
        bool splitting;
    };
    std::map<const Renderable*, Paced> paced;
    // The walkers that show a walking label where they stood after the last frame, and for how many of the level's
    // frames they have stood there with a way open.
    struct Standing {
        std::weak_ptr<const DisplayObject> object;
        Point at;
        int frames;
    };
    std::map<const Renderable*, Standing> standing;
    int standingFrame = -1;  // the level's frame that they were counted in
    bool firstLook = true;
    // Whether the options menu held the game after the last frame, and whether the screen was changing as it opened.
    bool menuOpen = false;
    bool changingAsTheMenuOpened = false;
};

}  // namespace gelatrix
