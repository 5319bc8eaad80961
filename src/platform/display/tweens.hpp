#pragma once

#include <list>

#include "platform/display/display_object.hpp"

namespace gelatrix {

// An eased change of scale or opacity, counted in frames.
struct Tween {
    int frames = 1;
    int delay = 0;
    std::optional<double> scale;
    std::optional<double> alpha;
    bool hideAtZeroAlpha = false;  // and show above it
    std::function<void()> onComplete;
};

class Tweens {
public:
    // One without a delay starts at once. A tween ends silently with its target.
    void add(DisplayObject& target, Tween tween);
    void cancel(const DisplayObject& target);
    void advance();

private:
    struct Running {
        std::weak_ptr<DisplayObject> target;
        Tween tween;
        int age = 0;
        Pose from;
    };

    static void step(Running& running);

    std::list<Running> tweens;
};

}  // namespace gelatrix
