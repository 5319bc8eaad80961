#include "driver/campaign.hpp"

#include <fmt/core.h>

#include "game/brimora_game.hpp"
#include "game/score.hpp"
#include "world/level.hpp"

namespace gelatrix {
namespace {

constexpr int LONGEST_ENDING = 400;

void goOn(Driver& game, std::string_view until) {
    if (!game.level().mothership) game.run("wait 20\nclick default_next");
    game.run(fmt::format("until {} {}", until, LONGEST_ENDING));
}

// A tape expects its seed just before the level is built, and its first keys before the first frame,
// which the next level runs in the very frame in which the transition starts it.
void playNext(Driver& game, int level, const std::string& tape) {
    const std::size_t seed = tape.find("\nseed ");
    const std::size_t keys = tape.find('\n', tape.find("\nstart ") + 1);
    const std::size_t firstWait = tape.find("\nwait ");
    const std::size_t rest = tape.find('\n', firstWait + 1);

    const Listener beforeBuilding = game.stage().addEventListener("End_Game", [&] {
        game.run(tape.substr(seed, tape.find('\n', seed + 1) - seed));
        Score::set(Score::value());  // draws from the random source, as `start` does
    });
    const Listener afterBuilding =
        game.stage().addEventListener("Game_Play_Loaded", [&] { game.run(tape.substr(keys, firstWait - keys)); });
    goOn(game, fmt::format("level {}", level));
    game.wait(std::stoi(tape.substr(firstWait + std::string_view("\nwait ").size())) - 1);
    game.run(tape.substr(rest));
}

}  // namespace

std::string readTape(const std::filesystem::path& folder, int level, int players) {
    return readFile(folder / fmt::format("level-{:02}-{}p.tape", level, players));
}

void playCampaign(Driver& game, const std::filesystem::path& tapeFolder, int players) {
    game.run(readTape(tapeFolder, 1, players));
    for (int level = 2; level <= BrimoraGame::total_levels; ++level)
        playNext(game, level, readTape(tapeFolder, level, players));
    goOn(game, "screen congrats");
}

}  // namespace gelatrix
