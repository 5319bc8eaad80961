#pragma once

#include "app/settings.hpp"

namespace CLI {
class App;
}

namespace gelatrix {

// Teaches a command line the game's options, each of which a settings file can give too.
void addGameOptions(CLI::App& commandLine, Settings& settings);
// Those of them that the game and its server must agree on.
void addServiceOptions(CLI::App& commandLine, Settings& settings);
// The seed of the random source, for a command that has one of its own.
void addSeedOption(CLI::App& commandLine, std::uint64_t& seed);

// Returns an exit status if the program should end here: after --help, --version or a complaint of one line.
std::optional<int> parse(CLI::App& commandLine, int argc, const char* const* argv);

// The same for a command line that has only the game's options.
std::optional<int> parseGameOptions(Settings& settings, int argc, const char* const* argv);

}  // namespace gelatrix
