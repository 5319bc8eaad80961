#pragma once

#include "catalogue.hpp"

namespace gelatrix::bake {

// Adds each top-level element of an SVG file that has an id as a picture of that name.
void readParts(const std::string& file, Catalogue& catalogue);

// The drawing of a line of SVG in a timeline.
Drawing inlineDrawing(std::string_view svg, const Where& where);

}  // namespace gelatrix::bake
