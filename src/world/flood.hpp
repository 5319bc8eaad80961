#pragma once

namespace gelatrix {

class Level;

// What a leap over one cell adds to the jump field.
constexpr float JUMP_COST = 10;

// Works out all six distance fields of a level's grid, outwards from its players, in one pass over one queue.
void floodDistances(Level& level);

}  // namespace gelatrix
