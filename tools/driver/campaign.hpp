#pragma once

#include "driver/driver.hpp"

namespace gelatrix {

// The recorded win of a level, from the folder of tapes.
std::string readTape(const std::filesystem::path& folder, int level, int players);

// Plays every level from its tape in one game, going on through each result popup or under the mothership,
// as far as the congratulations.
void playCampaign(Driver& game, const std::filesystem::path& tapeFolder, int players);

}  // namespace gelatrix
