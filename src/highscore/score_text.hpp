#pragma once

#include <optional>

#include "highscore/scrambler.hpp"

namespace gelatrix {

// A page of the table is ten fields "rank_score_name", then the flags for a next and a previous page, joined by "|".
constexpr int LINES_PER_PAGE = 10;

struct ScoreEntry {
    std::string rank;
    std::string score;
    std::string username;

    bool operator==(const ScoreEntry&) const = default;
};

// `line` counts from 1. Any text is some page.
std::optional<ScoreEntry> getHighScoreLine(std::string_view page, int line);
bool displayNextButton(std::string_view page);
bool displayPreviousButton(std::string_view page);

// The record "score_game_name", scrambled.
std::string getScoreData(const Scrambler& scrambler, int score, std::string_view name);

}  // namespace gelatrix
