#pragma once

#include "game/simple_button.hpp"
#include "platform/display/key_code.hpp"

namespace gelatrix {

class ScoreService;

// Takes a name by keyboard or by letter buttons, and sends the running score under it.
class ScoreSubmitPanel final : public Clip {
public:
    static constexpr std::size_t MAX_LENGTH = 8;

    ScoreSubmitPanel(const Art& art, ScoreService& service);

    void addLetter(char letter);
    void clearName();
    // Leads to the high-score screen, whether the score gets through or not, and at once if there is no name.
    void submitScore();

private:
    void onAddedToStage(Stage& stage) override;
    void onRemovedFromStage() override;
    void onKey(KeyCode key);

    ScoreService& service;
    Listener typing;
    Listener request;
};

// Acts once, and only while there is a name.
class SubmitButton final : public SimpleButton {
public:
    explicit SubmitButton(const Art& art);

    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    void onClick() override;

private:
    void setEnabled(bool enabled);
    void updateGraphic() override { gotoAndStop(over && !disabled ? "_over" : "_up"); }

    bool disabled = true;
    bool pressed = false;
};

// Its instance name is its letter.
class LetterButton final : public SimpleButton {
public:
    using SimpleButton::SimpleButton;

    void onClick() override;

private:
    void onAddedToStage(Stage&) override;
};

class ClearButton final : public SimpleButton {
public:
    using SimpleButton::SimpleButton;

    void onClick() override;
};

}  // namespace gelatrix
