#pragma once

#include "phone/rollover_button.hpp"

namespace gelatrix {

// The popup that explains the phone mode, over a cover.
class PopupPadora final : public Clip {
public:
    explicit PopupPadora(const Art& art);
    ~PopupPadora() override;

    // These act on the popup that was made last.
    static void show();
    static void hide();

private:
    void pulse(double scale, std::function<void()> onComplete);

    inline static PopupPadora* instance = nullptr;
    DisplayObject& cover;
};

// Fills the screen with the game's view alone, which is of use only while someone plays on a phone.
class FullscreenButton final : public RolloverButton {
public:
    explicit FullscreenButton(const Art& art);

private:
    void onAddedToStage(Stage& stage) override;
    void setActive(bool active);
};

}  // namespace gelatrix
