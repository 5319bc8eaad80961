#pragma once

namespace gelatrix {

class Level;

// Works out all six distance fields of a level's grid, outwards from its players, in one pass over one queue.
void floodDistances(Level& level);

}  // namespace gelatrix
