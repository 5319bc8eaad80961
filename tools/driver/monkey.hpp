#pragma once

#include <map>
#include <string>

#include "driver/driver.hpp"

namespace gelatrix {

// Presses random keys, clicks and touches anywhere, takes the focus away and jumps into random levels.
// Every frame is checked against the rules (see RuleChecker). Returns the frames that it spent on each screen.
// With `onBreach`, a breach is handed to it and the monkey goes on.
std::map<std::string, int> runMonkey(Driver& game, int frames, std::uint64_t seed,
                                     std::function<void(const std::string&)> onBreach = {});

// Only the keys of the two players, for a level that is already running.
void mashKeys(Driver& game, Random& random);
// Hands the fruit that show to the first player: mashed keys alone would never reach a later wave, or win.
void clearAWave();

}  // namespace gelatrix
