#pragma once

#include "platform/display/clip.hpp"
#include "platform/display/key_code.hpp"

namespace gelatrix {

// A touch key. It holds a real key down on the stage, and is lit, for as long as a finger or the pointer is on it.
// Its instance name says which key that is.
class EventButton final : public Clip {
public:
    explicit EventButton(const Art& art);

    void onPointer(PointerEvent event) override;

private:
    void onAddedToStage(Stage& stage) override;
    void onRemovedFromStage() override { letGo(); }
    bool covers(Point point) const override;

    void press();
    void letGo();

    const KeyCode key;
    Stage* heldOn = nullptr;
    int fingers = 0;
};

}  // namespace gelatrix
