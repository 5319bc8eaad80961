#pragma once

#include "solver/cell_map.hpp"

namespace gelatrix {

// Whether a watching player would keep away from this object.
bool looksDangerous(Walker& walker);

// For each cell, the fewest frames in which anything dangerous could start into it, judged from what can be seen.
CellMap<float> framesUntilDanger(Level& level);
// The same for a rider, who fears only balloons and the boot.
CellMap<float> framesUntilDangerToShips(Level& level);

}  // namespace gelatrix
