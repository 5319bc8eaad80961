#pragma once

#include "world/cell.hpp"

namespace gelatrix {

class Level;

// Builds the set piece of that art class with its top left corner on a cell. Returns false if there is no such piece.
bool placeSetPiece(Level& level, std::string_view className, Cell cell);

}  // namespace gelatrix
