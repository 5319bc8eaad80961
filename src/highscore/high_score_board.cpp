#include "highscore/high_score_board.hpp"

#include "highscore/score_screens.hpp"
#include "highscore/score_service.hpp"
#include "platform/display/stage.hpp"
#include "ui/text_box.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

constexpr double FADE_SPEED = 0.3;
constexpr int FRAMES_BETWEEN_LINES = static_cast<int>(1 / FADE_SPEED);
// Of its placed size: smaller than this, a name would no longer read beside the others.
constexpr double SMALLEST_NAME = 0.7;

// Text from the service, made fit for one short line of capitals. A longer text is cut at a whole character, and
// "..." shows that it was, as it does when the text is cut to fit its box.
std::string oneLine(std::string_view text) {
    constexpr std::size_t LONGEST = 32;
    std::size_t kept = std::min(text.size(), LONGEST);
    while (kept > 0 && kept < text.size() && !beginsCharacter(text[kept])) --kept;
    std::string line = upperCased(text.substr(0, kept));
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    if (kept == text.size()) return line;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + "...";
}

}  // namespace

HighScoreBoard::HighScoreBoard(const Art& art, ScoreService& service) : Clip(art), service(service) {
    stop();
}

void HighScoreBoard::onAddedToStage(Stage&) {
    if (scoreScreensAreIdle()) return;
    gotoAndStop("on");
    child("_not_sent").visible = service.takeFailure();
    loadHighScores(1);
}

void HighScoreBoard::loadHighScores(int minRank) {
    saved_min_rank = minRank;
    request = service.retrieve(minRank, [this](const std::optional<std::string>& page) {
        // The notice says why the board is blank, and goes for good with the first line shown.
        child("_notice").gotoAndStop(page ? "empty" : "offline");
        if (page) displayHighScores(*page);
        // If no page came, the arrows must go on from the one that is still shown.
        saved_min_rank = shownMinRank;
    });
}

void HighScoreBoard::displayHighScores(std::string_view page) {
    if (page == "0") return;
    shownMinRank = saved_min_rank;
    for (int number = 1; number <= NUM_LINES; ++number) {
        auto& line = child<HighScoreLine>("_score_line_" + std::to_string(number));
        if (const auto entry = getHighScoreLine(page, number)) {
            line.displayData(saved_min_rank + number - 1, entry->username, entry->score);
            child("_notice").visible = false;
        } else {
            line.hide();
        }
    }
    child("_next_arrow").visible = displayNextButton(page);
    child("_prev_arrow").visible = displayPreviousButton(page);
}

HighScoreLine::HighScoreLine(const Art& art) : Clip(art) {
    stop();
    hide();
}

void HighScoreLine::onAddedToStage(Stage& stage) {
    whileOnStage(stage.enterFrame.connect([this] {
        if (fadeDelay > 0) --fadeDelay;
        else alpha = std::min(alpha + FADE_SPEED, 1.0);
    }));
}

void HighScoreLine::displayData(int rank, std::string_view username, std::string_view score) {
    gotoAndStop(rank == 1 ? "gold" : rank == 2 ? "silver" : rank == 3 ? "bronze" : "plain");
    // A long name is drawn a little smaller and then cut, since most of it still tells who it is; a rank or a score
    // is only ever drawn smaller, since a number with a digit missing would be another number.
    child<TextBox>("_rank_text").fitText(std::to_string(rank) + ".");
    child<TextBox>("_name_text").fitText(oneLine(username), SMALLEST_NAME);
    child<TextBox>("_score_text").fitText(oneLine(score));
    visible = true;
    alpha = 0;
    fadeDelay = (rank - 1) % HighScoreBoard::NUM_LINES * FRAMES_BETWEEN_LINES;
}

void ArrowButton::onClick() {
    auto& board = enclosing<HighScoreBoard>();
    name == "_prev_arrow" ? board.shiftScoresPrev() : board.shiftScoresNext();
}

}  // namespace gelatrix
