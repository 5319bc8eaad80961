/*
 * Ties art names to the classes that run the board and the submission panel, and judges from the
 * main timeline's label whether both stay idle.
 */
#include "highscore/score_screens.hpp"

#include "game/brimora_game.hpp"
#include "highscore/high_score_board.hpp"
#include "highscore/score_submit_panel.hpp"

namespace gelatrix {

void bindScoreScreens(ArtLibrary& art, ScoreService& service) {
    // Passed by reference, so a failure that the panel's submission records is seen by the board.
    art.bind<HighScoreBoard>("HighScoreBoard", std::ref(service));
    art.bind<HighScoreLine>("ScoreLine");
    art.bind<ArrowButton>("PrevArrow");
    art.bind<ArrowButton>("NextArrow");

    art.bind<ScoreSubmitPanel>("ScoreSubmitPanel", std::ref(service));
    art.bind<SubmitButton>("SubmitButton");
    art.bind<LetterButton>("LetterButton");
    art.bind<ClearButton>("ClearButton");
}

bool scoreScreensAreIdle() {
    const std::string& screen = BrimoraGame::timeline().currentLabel();
    return screen == "game" || screen == "congrats" || screen == "help" || screen == "credits";
}

}  // namespace gelatrix
