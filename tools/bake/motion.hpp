#pragma once

#include "options.hpp"
#include "platform/display/pose.hpp"
#include "track.hpp"

namespace gelatrix::bake {

// Where a layer is on each frame of its span, with the movement of the groups around it folded in.
class Motion {
public:
    // At rest at the origin.
    explicit Motion(const Span& span) : span(span), states(span.length()) {}

    // The motion of a layer inside this one, from that layer's options.
    Motion nested(const Span& inner, Options& options) const;

    // One pose for each frame, or a single one if nothing moves.
    std::vector<Pose> poses() const;

    Span span;

private:
    struct State {
        Matrix matrix;
        ColorTransform color;
        double alpha = 1;

        bool operator==(const State&) const = default;
    };

    std::vector<State> states;
};

}  // namespace gelatrix::bake
