#pragma once

#include <string>
#include <vector>

#include "world/cell.hpp"

namespace gelatrix {

class Level;

// Places a piece of scenery, and does to the grid what its class does. Art that is not scenery is skipped.
void placeScenery(Level& level, const std::string& className, Cell cell);

// Every class that does more than stand in its row.
std::vector<std::string> tabledScenery();

}  // namespace gelatrix
