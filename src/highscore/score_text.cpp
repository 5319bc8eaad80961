/*
 * Picks lines and flags out of a page by position, and builds the scrambled record for a
 * submission.
 */
#include "highscore/score_text.hpp"

#include <fmt/core.h>

#include "game/brimora_game.hpp"
#include "platform/log.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

// Fields count from 1: of "a|b|c", number 2 gives "b". The view is a copy, so cutting it leaves
// the caller's page whole.
std::string_view field(std::string_view page, int number) {
    std::string_view found;
    for (int i = 0; i < number; ++i) found = takeUpTo('|', page);
    return found;
}

}  // namespace

std::optional<ScoreEntry> getHighScoreLine(std::string_view page, int line) {
    std::string_view text = field(page, line);
    if (text.empty() || text == "0" || text == "1") return {};
    const auto part = [&] { return std::string(takeUpTo('_', text)); };
    // Braces evaluate in order, so "3_120_ann" gives rank 3, score 120 and name ann.
    ScoreEntry entry{part(), part(), part()};
    if (entry.score == "n" || entry.username == "n") return {};
    return entry;
}

bool displayNextButton(std::string_view page) {
    return field(page, LINES_PER_PAGE + 1) == "1";
}

bool displayPreviousButton(std::string_view page) {
    return field(page, LINES_PER_PAGE + 2) == "1";
}

std::string getScoreData(const Scrambler& scrambler, int score, std::string_view name) {
    // Lower case, since the scrambler's default symbols include no capitals.
    const std::string record = fmt::format("{}_{}_{}", score, BrimoraGame::game_id, lowerCased(name));
    std::string scrambled = scrambler.scramble(record);
    trace("encrypting: " + record);
    trace("encrypted: " + scrambled);
    trace("decrypted: " + scrambler.unscramble(scrambled));
    return scrambled;
}

}  // namespace gelatrix
