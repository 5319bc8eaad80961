/*
 * Takes its level number from its instance name and its lock from the player's store, then starts
 * a run through the transition. `init` must come first, as the look and the click both depend on
 * what it sets.
 */
#include "screens/level_start_button.hpp"

#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "game/transition.hpp"
#include "ui/text_box.hpp"
#include "world/controller.hpp"

namespace gelatrix {

void LevelStartButton::init(const Store& slotStore) {
    constexpr std::string_view NAME_PREFIX = "button";

    // "button12" gives 12; a name without digits after the prefix makes `stoi` throw.
    number = std::stoi(name.substr(NAME_PREFIX.size()));
    handCursor = unlocked = BrimoraGame::isUnlockedIn(slotStore, number);
    firstLook = stage()->enterFrame.connect([this] {
        updateGraphic();
        // Dropping the listener inside its own handler makes this run once; the signal holds the
        // handler until it returns.
        firstLook.reset();
    });
}

void LevelStartButton::updateGraphic() {
    gotoAndStop(!unlocked ? "locked" : over ? "over" : "up");
    auto& numberField = child<TextBox>("numberField");
    numberField.setText(std::to_string(number));
    numberField.visible = unlocked;
}

void LevelStartButton::onClick() {
    if (!unlocked) return;
    BrimoraGame::transition().doTween([level = number] {
        Score::set(0);
        Controller::instance().playerWins = {};
        Controller::instance().selectedLevel = level;
        BrimoraGame::showScreen("game");
    });
}

}  // namespace gelatrix
