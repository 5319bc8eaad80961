/*
 * Turns a level drawn as rows of characters into a LevelDocument and starts the driver on it, so
 * that a test can show its level in its own source. The constructors do the translation; the other
 * methods find a player and count frames.
 */
#include "support/playground.hpp"

#include "util/text.hpp"
#include "world/fruit/collectible.hpp"
#include "world/items.hpp"

namespace gelatrix {

Playground::Playground(const Rows& rows, const Legend& legend) : Playground(rows, legend, Extras{}) {}

Playground::Playground(const Rows& rows, const Legend& legend, const Extras& extras) : Driver(extras.settings) {
    Legend meanings = legend;
    // insert keeps keys that are there already, so a test's legend overrides these defaults.
    meanings.insert({{'.', ""},
                     {'#', "@glx3_block1 tile_tall"},
                     {'=', "@StripedBlock1"},
                     {'i', "31"},
                     {'a', "apple"},
                     {'1', "1"},
                     {'2', "2"}});

    LevelDocument document{static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size())};
    for (int y = 0; y < document.height; ++y) {
        for (int x = 0; x < document.width; ++x) {
            std::string& artClass = document.artLayers[0].emplace_back();
            // A # yields two words: @glx3_block1 sets the cell's art and tile_tall becomes an item
            // there. A character without a meaning throws.
            for (std::string_view words = meanings.at(rows[y].at(x)); !words.empty();) {
                const std::string word(takeUpTo(' ', words));
                if (word.starts_with('@')) artClass = word.substr(1);
                else if (isItemCode(word)) document.items.push_back({word, {x, y}});
                else throw std::invalid_argument("not an item code: " + word);
                if (word == "2") players = 2;
            }
        }
    }
    document.paths = extras.paths;
    document.pairs = extras.pairs;

    // Seeded before the start, so that what the level draws while it is built can be repeated.
    platform().random = Random(extras.seed);
    start(document, extras.levelNumber);
    const auto makesAWave = [](const Collectible* fruit) { return fruit->kind >= 0; };
    // A level without such a fruit gets one outside the grid.
    if (std::ranges::none_of(all<Collectible>(), makesAWave))
        level().addActive<Collectible>("CollectibleApple", {-9, -9});
}

Player& Playground::player(int number) {
    for (const auto& each : level().players) {
        if (each->number == number) return *each;
    }
    throw std::out_of_range("there is no such player");
}

int Playground::framesUntil(const std::function<bool()>& done, int limit) {
    // Each check counts up before it asks, so a condition that holds at the first check gives 0.
    int frames = -1;
    return runUntil([&] { return ++frames, done(); }, limit) ? frames : -1;
}

}  // namespace gelatrix
