#pragma once

#include <filesystem>

namespace gelatrix {

// Renames a damaged file to FILE.damaged beside it (or FILE.damaged-2 and on, if that is taken), so that the game can
// start it afresh while what it held is kept, and says so in one line. False if it could not be moved.
bool setAside(const std::filesystem::path& file);

}  // namespace gelatrix
