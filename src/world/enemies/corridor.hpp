#pragma once

#include "world/walker.hpp"

namespace gelatrix {

// The way from one cell to another along their column or row; none if they share neither.
Direction straightWay(Cell from, Cell to);

// Whether the cell ahead of a shooter is unoccupied, and a player, living or dead, is in the corridor that it faces.
// The corridor is three cells wide, and runs from the shooter's own cell to the first wall ahead; ice hides nobody.
bool hasTargetInCorridor(const Walker& shooter);

}  // namespace gelatrix
