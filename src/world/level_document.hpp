#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "world/cell.hpp"

namespace gelatrix {

// What a level file says (see docs/levels.md), less every entry that is malformed or lies outside the grid.
struct LevelDocument {
    struct Item {
        std::string code;
        Cell cell;
    };
    struct Path {
        Cell walker;
        std::vector<Cell> points;
    };
    struct Pair {
        Cell first;
        Cell second;
    };

    static constexpr int MAX_SIDE = 256;

    int width = 0;
    int height = 0;
    std::array<std::vector<std::string>, 2> artLayers;  // class names row by row; empty where there is none
    std::vector<Item> items;
    std::vector<Path> paths;
    std::vector<Pair> pairs;

    // These throw, with the reason, if it cannot be a level.
    static LevelDocument parse(std::string_view xml);
    static LevelDocument load(const std::filesystem::path& file);
};

namespace Levels {

// One of the levels that ship with the game, from 1.
LevelDocument getLevel(int number);

}  // namespace Levels

}  // namespace gelatrix
