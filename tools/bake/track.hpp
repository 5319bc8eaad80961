#pragma once

#include "source.hpp"

namespace gelatrix::bake {

// The frames of a label or an animation during which a layer is present.
struct Span {
    int first = 1;
    int last = 1;
    bool loops = false;

    int length() const { return last - first + 1; }
    // The frames from 0% to 100%. In a loop, 100% is the first frame of the next round.
    double period() const { return std::max(1, loops ? length() : length() - 1); }
};

// The value on each frame of `span` of an expression, or of keys such as "1:0,5:-4~out,100%:0".
std::vector<double> sampleTrack(std::string_view track, const Span& span, std::string_view defaultEase,
                                const Where& where);

}  // namespace gelatrix::bake
