#pragma once

#include <optional>
#include <string>

#include "solver/bot.hpp"

namespace gelatrix {

// A level and who plays it.
struct Game {
    std::string level;  // its number or its file
    int players = 1;
    std::uint64_t seed = 1;
};

struct Solution {
    std::optional<std::string> tape;  // a script that wins, if one was found
    int frames = 0;
    int attempts = 0;
    int fruitLeft = 0;  // in the best attempt
};

// Plays through the keyboard until it wins, backing up after each death or dead end. The keys change at most once
// in four frames, and the win comes before the time bonus runs out.
Solution solve(const Game& game, int maxAttempts);

// How many of the seeds 1 to `seeds` one player of that temper wins, with one life and until the clock runs out.
int countWins(const std::string& level, const Temper& temper, int seeds);

}  // namespace gelatrix
