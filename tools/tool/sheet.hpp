#pragma once

#include <string>
#include <vector>

#include "platform/display/art_library.hpp"
#include "platform/display/surface.hpp"

namespace gelatrix {

struct SheetOptions {
    std::vector<std::string> classes;  // shell patterns
    std::vector<std::string> labels;   // shell patterns; all labels if empty
    int frames = 12;                   // the most to show of one label, spread evenly
    int from = 1;
    int to = 1 << 30;
    double zoom = 1;
    std::string grid;  // "cell" or "walker": where the origin lies on the cells that are drawn behind
    bool dark = false;
    bool bare = false;  // only the first frame of one class, on nothing
};

// A contact sheet: a row for each label of each class, with its frames across.
Surface contactSheet(ArtLibrary& art, const SheetOptions& options);

}  // namespace gelatrix
