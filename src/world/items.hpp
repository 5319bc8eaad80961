#pragma once

#include <string>
#include <vector>

#include "world/cell.hpp"

namespace gelatrix {

class Level;

// Makes what an item code of a level file stands for. A code that stands for nothing is skipped.
void placeItem(Level& level, const std::string& code, Cell cell);

bool isItemCode(std::string_view code);
// The codes of the players' starts, from player 1.
inline constexpr std::string_view PLAYER_STARTS[] = {"1", "2", "player3", "player4"};
// All but those of the border and of the metal tiles.
std::vector<std::string_view> itemCodes();

}  // namespace gelatrix
