/*
 * Builds a name from keys and letter buttons, which share addLetter, and sends it with the running
 * score. The text box itself holds the name, and addLetter and clearName keep the submit button in
 * step with it. Typing is heard only between the panel's arrival on the stage and submission or
 * removal.
 */
#include "highscore/score_submit_panel.hpp"

#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "highscore/score_screens.hpp"
#include "highscore/score_service.hpp"
#include "ui/text_box.hpp"
#include "util/key.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

void showBoard() {
    BrimoraGame::showScreen("view_scores");
}

}  // namespace

ScoreSubmitPanel::ScoreSubmitPanel(const Art& art, ScoreService& service) : Clip(art), service(service) {
    stop();
}

void ScoreSubmitPanel::onAddedToStage(Stage&) {
    if (scoreScreensAreIdle()) return;
    child<TextBox>("_score_text").setText("YOUR SCORE IS " + std::to_string(Score::value()));
    typing = Key::pressed().connect([this](KeyCode key) { onKey(key); });
}

void ScoreSubmitPanel::onRemovedFromStage() {
    typing.reset();
    // A reply that comes after the panel has gone must not switch the screen to the board.
    request.reset();
}

void ScoreSubmitPanel::onKey(KeyCode key) {
    // The cast relies on the codes from A to Z matching the letters' character codes.
    if (key >= KeyCode::A && key <= KeyCode::Z) addLetter(static_cast<char>(key));
    if (key == KeyCode::Backspace || key == KeyCode::Delete) clearName();
}

void ScoreSubmitPanel::addLetter(char letter) {
    auto& entered = child<TextBox>("_name_text");
    if (entered.text().size() >= MAX_LENGTH) return;
    entered.setText(upperCased(entered.text() + letter));
    child<SubmitButton>("_submit_button").enable();
    child("_prompt").visible = false;
}

void ScoreSubmitPanel::clearName() {
    child<SubmitButton>("_submit_button").disable();
    child<TextBox>("_name_text").setText("");
    child("_prompt").visible = true;
}

void ScoreSubmitPanel::submitScore() {
    // A key pressed while the score is being sent must not change the name.
    typing.reset();
    const std::string& entered = child<TextBox>("_name_text").text();
    if (entered.empty()) return showBoard();
    child("_status").gotoAndStop("sending");
    request = service.submit(Score::value(), entered, showBoard);
}

SubmitButton::SubmitButton(const Art& art) : SimpleButton(art) {
    disable();
}

void SubmitButton::setEnabled(bool enabled) {
    disabled = !enabled;
    handCursor = enabled;
    child("_veil").visible = disabled;
    updateGraphic();
}

void SubmitButton::onClick() {
    // The flag is set only if the button is enabled, so a press without a name does not use up the
    // one submission.
    if (!disabled && !std::exchange(pressed, true)) enclosing<ScoreSubmitPanel>().submitScore();
}

void LetterButton::onAddedToStage(Stage&) {
    child<TextBox>("_letter").setText(name);
}

void LetterButton::onClick() {
    enclosing<ScoreSubmitPanel>().addLetter(name.front());
}

void ClearButton::onClick() {
    enclosing<ScoreSubmitPanel>().clearName();
}

}  // namespace gelatrix
