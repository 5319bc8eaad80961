#pragma once

#include <stdexcept>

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

    // The nearest object of that class that the button is a part of.
    template <class Owner>
    Owner& enclosing() const {
        for (Container* holder = parent(); holder; holder = holder->parent()) {
            if (auto* owner = dynamic_cast<Owner*>(holder)) return *owner;
        }
        throw std::logic_error("the button " + className() + " is placed outside its owner");
    }

    bool over = false;

private:
    Action action;
};

}  // namespace gelatrix
