#pragma once

#include "game/simple_button.hpp"
#include "platform/store/store.hpp"

namespace gelatrix {

// A button of level select, named "button" and its level's number. If that level is unlocked it starts a new run there.
class LevelStartButton final : public SimpleButton {
public:
    using SimpleButton::SimpleButton;

    // It must be on the stage. Its look follows on the next frame.
    void init(const Store& slotStore);

    void onClick() override;

private:
    void updateGraphic() override;

    int number = 0;
    bool unlocked = false;
    Listener firstLook;
};

}  // namespace gelatrix
