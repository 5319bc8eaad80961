/*
 * Moves display objects towards a scale or opacity, one frame for each call of advance. Both add
 * and advance leave the work to step, which goes by the tween's age. Finishing and cancelling only
 * reset the weak pointer, and advance removes such entries after its loop.
 */
#include "platform/display/tweens.hpp"

namespace gelatrix {

void Tweens::add(DisplayObject& target, Tween tween) {
    step(tweens.emplace_back(Running{target.weak_from_this(), std::move(tween)}));
}

void Tweens::cancel(const DisplayObject& target) {
    for (Running& running : tweens) {
        if (running.target.lock().get() == &target) running.target.reset();
    }
}

void Tweens::advance() {
    // Those that a callback adds first move in the next frame.
    auto running = tweens.begin();
    // A list keeps this iterator valid when a callback appends to it.
    for (std::size_t left = tweens.size(); left > 0; --left, ++running) {
        ++running->age;
        step(*running);
    }
    tweens.remove_if([](const Running& each) { return each.target.expired(); });
}

void Tweens::step(Running& running) {
    const auto target = running.target.lock();
    const Tween& tween = running.tween;
    const int elapsed = running.age - tween.delay;
    if (!target || elapsed < 0) return;
    if (elapsed == 0) {
        // The starting pose is taken when the delay ends, not when the tween is added.
        running.from = *target;
        return;
    }

    const double remaining = 1 - std::min(1.0, static_cast<double>(elapsed) / tween.frames);
    // Fast at first, then slower: halfway, remaining 0.5 gives progress 0.75.
    const double progress = 1 - remaining * remaining;
    if (tween.scale) {
        target->scaleX = std::lerp(running.from.scaleX, *tween.scale, progress);
        target->scaleY = std::lerp(running.from.scaleY, *tween.scale, progress);
    }
    if (tween.alpha) target->alpha = std::lerp(running.from.alpha, *tween.alpha, progress);
    if (tween.hideAtZeroAlpha) target->visible = target->alpha > 0;

    if (remaining > 0) return;
    running.target.reset();
    if (tween.onComplete) tween.onComplete();
}

}  // namespace gelatrix
