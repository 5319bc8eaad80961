#pragma once

#include "source.hpp"

namespace gelatrix::bake {

// The moment at which an animated value is wanted.
struct Moment {
    double frame = 1;  // `f`
    double phase = 0;  // `t`: 0 to 1 over the layer's frames
};

// Arithmetic with + - * / %, < and >, brackets and a few functions; angles are in degrees.
double evaluate(std::string_view expression, const Where& where, Moment moment = {});

}  // namespace gelatrix::bake
