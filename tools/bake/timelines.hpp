#pragma once

#include "catalogue.hpp"
#include "outline.hpp"

namespace gelatrix::bake {

// Adds each `clip` of the outlines, with the pose of every layer worked out for every frame.
void compileTimelines(const std::vector<Line>& outlines, Catalogue& catalogue);

}  // namespace gelatrix::bake
