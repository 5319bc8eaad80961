#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

// A button with one look, which acts when the pointer is released on it. Without an action it is only a picture.
class ClickButton final : public Clip {
public:
    using Action = std::function<void()>;

    ClickButton(const Art& art, Action action) : Clip(art), action(std::move(action)) {
        takesPointer = handCursor = static_cast<bool>(this->action);
        pointerChildren = false;
    }

    void onPointer(PointerEvent event) override {
        if (event == PointerEvent::Click) action();
    }

private:
    Action action;
};

}  // namespace gelatrix
