#pragma once

#include "app/settings.hpp"

namespace gelatrix {

// Puts the stand-in server on a port of 127.0.0.1 (any free one for 0), prints its address, and serves until killed.
// Throws at once if the file cannot be used.
void serveStandIn(int port, const std::filesystem::path& file, const Settings& settings);

}  // namespace gelatrix
