#pragma once

#include "driver/driver.hpp"
#include "world/level.hpp"
#include "world/player/player.hpp"

namespace gelatrix {

// The real game, on a level drawn in a few lines. It starts before the level's first frame.
//
//     Playground game{{"#######",
//                      "#c.i.1#",
//                      "#######"}, {{'c', "cow_enemy"}}};
//
// '.' is floor, '#' a tall wall, '=' a low one, 'i' ice, 'a' an apple, and '1' and '2' are players. The legend gives
// any other letter its item codes and art classes ("@cannon"), with spaces between. A level without fruit gets an
// apple that cannot be reached, so that it is not won at once.
class Playground : public Driver {
public:
    using Rows = std::vector<std::string>;
    using Legend = std::map<char, std::string>;

    struct Extras {
        std::vector<LevelDocument::Path> paths;
        std::vector<LevelDocument::Pair> pairs;
        int levelNumber = 2;
        std::uint64_t seed = 1;
        Settings settings;
    };

    explicit Playground(const Rows& rows, const Legend& legend = {});
    Playground(const Rows& rows, const Legend& legend, const Extras& extras);

    Player& player(int number = 1);
    Tile& tile(int x, int y) { return level().tileGrid.getTile({x, y}); }

    // The living objects of a kind in the active list.
    template <class Kind>
    std::vector<Kind*> all() {
        std::vector<Kind*> found;
        for (const auto& object : level().activeArray) {
            if (auto* match = dynamic_cast<Kind*>(object.get()); match && !match->dead) found.push_back(match);
        }
        return found;
    }
    template <class Kind>
    Kind& first() {
        return *all<Kind>().at(0);
    }
    template <class Kind>
    int count() {
        return static_cast<int>(all<Kind>().size());
    }

    // The frames that it takes until `done`; -1 if `limit` are not enough.
    int framesUntil(const std::function<bool()>& done, int limit = 2000);
};

}  // namespace gelatrix
