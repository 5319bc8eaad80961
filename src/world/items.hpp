#pragma once

#include <string>

#include "world/cell.hpp"

namespace gelatrix {

class Level;

// Makes what an item code of a level file stands for. A code that stands for nothing is skipped.
void placeItem(Level& level, const std::string& code, Cell cell);

bool isItemCode(std::string_view code);

}  // namespace gelatrix
