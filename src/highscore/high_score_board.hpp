#pragma once

#include "game/simple_button.hpp"
#include "highscore/score_text.hpp"

namespace gelatrix {

class ScoreService;

// The high-score table, ten ranks at a time.
class HighScoreBoard final : public Clip {
public:
    static constexpr int NUM_LINES = LINES_PER_PAGE;

    HighScoreBoard(const Art& art, ScoreService& service);

    void loadHighScores(int minRank);
    void displayHighScores(std::string_view page);
    void shiftScoresPrev() { loadHighScores(std::max(saved_min_rank - NUM_LINES, 1)); }
    void shiftScoresNext() { loadHighScores(saved_min_rank + NUM_LINES); }

private:
    void onAddedToStage(Stage&) override;
    void onRemovedFromStage() override { request.reset(); }

    ScoreService& service;
    int saved_min_rank = 1;  // of the page that is awaited, if any
    int shownMinRank = 1;
    Listener request;  // only the latest is heard, since its ranks are the ones shown
};

// One rank of the board. The lines of a page fade in one after another.
class HighScoreLine final : public Clip {
public:
    explicit HighScoreLine(const Art& art);

    void displayData(int rank, std::string_view username, std::string_view score);
    void hide() { visible = false; }

private:
    void onAddedToStage(Stage& stage) override;

    int fadeDelay = 0;
};

class ArrowButton final : public SimpleButton {
public:
    explicit ArrowButton(const Art& art) : SimpleButton(art) { visible = false; }

    void onClick() override;
};

}  // namespace gelatrix
