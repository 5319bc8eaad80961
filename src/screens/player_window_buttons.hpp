#pragma once

#include "game/simple_button.hpp"

namespace gelatrix {

// Shows the next or the previous flavour, until the player of its window is ready.
class PlayerSelectArrow final : public SimpleButton {
public:
    enum Direction { LEFT, RIGHT };

    PlayerSelectArrow(const Art& art, Direction direction) : SimpleButton(art), direction(direction) {}

    void onClick() override;

private:
    Direction direction;
};

// Readies the player of its window, once. It does not answer the pointer while the flavour is locked.
class GoButton final : public SimpleButton {
public:
    using SimpleButton::SimpleButton;

    void onClick() override;
    // A press does nothing while the flavour is taken, so neither the pointer nor the button's own beckoning hand
    // shows a hand then.
    void showLock(bool locked);

private:
    void updateGraphic() override;
    void frameScript() override;

    bool ready = false;
    bool locked = false;
};

}  // namespace gelatrix
