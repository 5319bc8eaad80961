#pragma once

#include "platform/display/clip.hpp"

namespace gelatrix {

// A button with the looks "_up" and "_over", which acts as soon as the pointer is pressed on it.
class SimpleButton : public Clip {
public:
    using Action = std::function<void()>;

    // One that only runs an action needs no class of its own: `art.bind<SimpleButton>("PlayButton", action)`.
    explicit SimpleButton(const Art& art, Action action = {});

    void onPointer(PointerEvent event) override;
    virtual void onClick();

protected:
    virtual void updateGraphic() { gotoAndStop(over ? "_over" : "_up"); }

    bool over = false;

private:
    Action action;
};

}  // namespace gelatrix
