/*
 * Folds the movement of a layer into that of the groups around it, frame by frame, and turns the
 * result into poses. `nested` samples the layer's options over its span and multiplies them onto
 * the outer states, so calling it again on its result goes one level deeper. `poses` splits the
 * finished matrices into position, scale, rotation and skew. Matrices are rounded only there, so
 * that errors do not add up through the levels.
 */
#include "motion.hpp"

namespace gelatrix::bake {
namespace {

std::optional<Color> takeColor(Options& options, const std::string& key) {
    const auto text = options.take(key);
    if (text && !parseColor(*text))
        throw ArtError(options.where, fmt::format("\"{}\" is not a colour of the form #RRGGBB", *text));
    return text ? parseColor(*text) : std::nullopt;
}

// Rounded so that the numbers compress well and equal looks are equal.
double snap(double value, double steps) {
    // Adding 0.0 turns -0 into 0, which is stored differently. With 16 steps, 0.3 becomes
    // round(4.8) / 16 = 0.3125.
    return std::round(value * steps) / steps + 0.0;
}

Pose decompose(const Matrix& m) {
    constexpr double DEGREES = 180 / std::numbers::pi;
    // A flattened matrix would lead to a division by zero below.
    if (!m.invertible()) return {m.tx, m.ty, 0, 0};
    // A mirror image goes into the sign of scaleX, which leaves scaleY positive: a = -1 and d = 1
    // give scaleX -1, scaleY 1 and no rotation.
    const double scaleX = std::copysign(std::hypot(m.a, m.b), m.determinant());
    const double scaleY = m.determinant() / scaleX;
    const double cosine = m.a / scaleX;
    const double sine = m.b / scaleX;
    return {m.tx,
            m.ty,
            snap(scaleX, 65536),
            snap(scaleY, 65536),
            snap(std::atan2(sine, cosine) * DEGREES, 64),
            snap((cosine * m.c + sine * m.d) / scaleY, 1024)};
}

}  // namespace

Motion Motion::nested(const Span& inner, Options& options) const {
    const std::string ease = options.take("ease").value_or("smooth");
    const auto track = [&](const std::string& key, double otherwise) {
        const auto text = options.take(key);
        return text ? sampleTrack(*text, inner, ease, options.where) : std::vector(inner.length(), otherwise);
    };
    const auto x = track("x", 0);
    const auto y = track("y", 0);
    const auto scale = track("scale", 1);
    const auto scaleX = track("sx", 1);
    const auto scaleY = track("sy", 1);
    const auto squash = track("squash", 0);
    const auto rotation = track("rot", 0);
    const auto skew = track("skew", 0);
    const auto alpha = track("alpha", 1);
    const auto mix = track("mix", 1);
    const auto tint = takeColor(options, "tint");
    const auto dye = takeColor(options, "dye");
    const double mirror = options.flag("flip") ? -1 : 1;
    const auto pivotNumbers = options.takeNumbers("pivot", 2);
    const Point pivot = pivotNumbers.empty() ? Point{} : Point{pivotNumbers[0], pivotNumbers[1]};

    Motion result(inner);
    for (std::size_t i = 0; i < result.states.size(); ++i) {
        // Adding the pivot here and subtracting it before the pose's matrix makes scale and
        // rotation work around that point. A squash of 0.2 multiplies the width by 1.2 and the
        // height by 0.8.
        const Pose pose{x[i] + pivot.x,
                        y[i] + pivot.y,
                        mirror * scale[i] * scaleX[i] * (1 + squash[i]),
                        scale[i] * scaleY[i] * (1 - squash[i]),
                        rotation[i],
                        skew[i]};
        ColorTransform color =
            tint ? ColorTransform::tint(*tint, snap(std::clamp(mix[i], 0.0, 1.0), 32)) : ColorTransform{};
        if (dye) color = color * ColorTransform::multiply(*dye);

        // `inner` must lie within `span`: if the outer span starts at frame 10 and the inner one
        // at 14, the first state comes from index 4.
        const State& outer = states[inner.first - span.first + i];
        result.states[i] = {outer.matrix * pose.matrix() * Matrix::translation(Point{} - pivot), outer.color * color,
                            outer.alpha * std::clamp(alpha[i], 0.0, 1.0)};
    }
    return result;
}

std::vector<Pose> Motion::poses() const {
    const bool moves = std::adjacent_find(states.begin(), states.end(), std::not_equal_to{}) != states.end();
    std::vector<Pose> result;
    for (const State& state : states) {
        Pose& pose = result.emplace_back(decompose(state.matrix));
        pose.alpha = snap(state.alpha, 256);
        pose.colorTransform = state.color;
        // A layer at rest keeps its exact position; moving ones are rounded to sixteenths.
        if (!moves) break;
        pose.moveTo({snap(pose.x, 16), snap(pose.y, 16)});
    }
    return result;
}

}  // namespace gelatrix::bake
