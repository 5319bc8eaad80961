/*
 * Works out a value for each frame of a span. A track without a colon is one expression, evaluated
 * anew on each frame; otherwise it is cut into keys, and each frame blends the keys on either side
 * of it by the ease of the later one. Frames outside the keys take the nearest key's value.
 */
#include "track.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "expression.hpp"

namespace gelatrix::bake {
namespace {

using Ease = double (*)(double);
using std::numbers::pi;

// Each takes the progress between two keys from 0 to 1 and returns how much of the later key to
// mix in. `back` and `spring` go beyond 1 on the way. `step` stays at 0, so the earlier value
// holds until the later key's own frame.
const std::map<std::string_view, Ease> EASES{
    {"smooth", [](double t) { return (1 - std::cos(pi * t)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"spring", [](double t) { return 1 - std::pow(1 - t, 2) * std::cos(4 * pi * t); }},
    {"bounce", [](double t) { return 1 - std::pow(1 - t, 2) * std::abs(std::cos(2.5 * pi * t)); }},
    {"step", [](double) { return 0.0; }},
};

struct Key {
    double frame;
    std::string value;
    Ease ease;  // of the way to this key
};

Key parseKey(std::string_view text, const Span& span, std::string_view defaultEase, const Where& where) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw ArtError(where, fmt::format("expected FRAME:VALUE, not \"{}\"", text));
    const std::string_view when = text.substr(0, colon);
    const std::size_t tilde = text.find('~');
    const std::string_view easeName = tilde == std::string_view::npos ? defaultEase : text.substr(tilde + 1);
    const auto ease = EASES.find(easeName);
    if (ease == EASES.end()) throw ArtError(where, fmt::format("there is no easing \"{}\"", easeName));

    // On a span of 1 to 9, 50% is 1 + 0.5 * 8 = 5, or 5.5 if it loops, since the period is then 9.
    const double frame = when.ends_with('%')
                             ? span.first + evaluate(when.substr(0, colon - 1), where) / 100 * span.period()
                             : evaluate(when, where);
    // Without a tilde the count comes from npos and is still large enough to reach the end of the
    // text.
    return {frame, std::string(text.substr(colon + 1, tilde - colon - 1)), ease->second};
}

}  // namespace

std::vector<double> sampleTrack(std::string_view track, const Span& span, std::string_view defaultEase,
                                const Where& where) {
    std::vector<Key> keys;
    if (track.find(':') == std::string_view::npos) {
        // A lone key is always the nearest one, so its null ease is never called.
        keys.push_back({0, std::string(track), nullptr});
    } else {
        for (const std::string& key : split(track, ',')) keys.push_back(parseKey(key, span, defaultEase, where));
        if (!std::ranges::is_sorted(keys, {}, &Key::frame))
            throw ArtError(where, fmt::format("the keys of \"{}\" are out of order", track));
    }

    std::vector<double> values;
    for (int frame = span.first; frame <= span.last; ++frame) {
        const Moment moment{static_cast<double>(frame), (frame - span.first) / span.period()};
        const auto valueOf = [&](const Key& key) { return evaluate(key.value, where, moment); };
        // The first key strictly after this frame, so the division below is never by zero. Two
        // keys on one frame make a jump: with `1:0,5:10,5:20`, frame 4 heads for 10 and frame 5
        // gives 20.
        const auto next = std::ranges::upper_bound(keys, moment.frame, {}, &Key::frame);
        if (next == keys.begin() || next == keys.end()) {
            values.push_back(valueOf(next == keys.end() ? keys.back() : keys.front()));
        } else {
            const Key& previous = *(next - 1);
            const double progress = next->ease((frame - previous.frame) / (next->frame - previous.frame));
            values.push_back(std::lerp(valueOf(previous), valueOf(*next), progress));
        }
    }
    return values;
}

}  // namespace gelatrix::bake
