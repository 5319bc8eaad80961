#pragma once

#include "game/simple_button.hpp"

namespace gelatrix {

// The help screen's pages, one to a frame.
class Instructions final : public Clip {
public:
    explicit Instructions(const Art& art);

    void turnPage(int step) { gotoAndStop(currentFrame() + step); }

private:
    void frameScript() override;
};

// Turns to the next page if it is named "forward", and otherwise to the one before.
class InstructionsNavigationButton final : public SimpleButton {
public:
    using SimpleButton::SimpleButton;

    void onClick() override;
};

}  // namespace gelatrix
