#pragma once

#include <span>
#include <vector>

#include "world/cell.hpp"

namespace gelatrix {

// What a group of art classes does in a level.
struct SceneryRule {
    enum class Kind {
        Solid,      // occupies its cell, and is drawn in its row
        Floor,      // drawn under every row, through the colour key
        Metal,      // drawn under every row; stops worms
        Live,       // animated, and does nothing
        Starfield,  // animated, and drawn before everything
    };

    // A coordinate of a shadow's anchor, to which the shadow's own width or height may be added.
    struct Anchor {
        double pixels = 0;
        bool plusSize = false;

        constexpr Anchor operator+(double more) const { return {pixels + more, plusSize}; }
        constexpr Anchor operator-(double less) const { return {pixels - less, plusSize}; }
    };

    struct Shadow {
        std::string_view art;  // "sh_" stands for the one that is named after the class
        Anchor x;
        Anchor y;
    };

    std::string_view names;  // with spaces between; "pipe1..18" stands for each of those numbers
    Shadow shadow;
    std::vector<Footprint> walls;  // with none, only its own cell becomes a wall
    bool tallWalls = false;
    std::vector<Cell> tallCells;
    Kind kind = Kind::Solid;
};

// The first rule that names a class applies to it.
std::span<const SceneryRule> sceneryRules();

// The shadow of a class whose rule says "sh_" and which has none of its own name; empty if there is none.
std::string_view borrowedShadow(std::string_view className);

}  // namespace gelatrix
