#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

// A button that acts on a click. Its looks are "_out" and "_over", after a prefix if it has one.
class RolloverButton : public Clip {
public:
    using Action = std::function<void()>;

    RolloverButton(const Art& art, Action action, std::string prefix = "")
        : Clip(art), action(std::move(action)), prefix(std::move(prefix)) {
        takesPointer = handCursor = true;
        pointerChildren = false;
        gotoAndStop(this->prefix + "_out");
    }

    void onPointer(PointerEvent event) override {
        if (!takesPointer) return;
        if (event == PointerEvent::Over) gotoAndStop(prefix + "_over");
        if (event == PointerEvent::Out) gotoAndStop(prefix + "_out");
        if (event == PointerEvent::Click) action();
    }

private:
    Action action;
    std::string prefix;
};

}  // namespace gelatrix
