#pragma once

#include "platform/display/surface.hpp"

namespace gelatrix {

class Level;

struct MapOptions {
    double zoom = 1;
    bool walls = false;
};

// The whole of a level that has just been built, with what is hidden at its start brought into view.
Surface drawMap(Level& level, const MapOptions& options);

}  // namespace gelatrix
