// The developers' companion to the game. See docs/tools.md.

#include <CLI/CLI.hpp>

#include "app/options.hpp"
#include "driver/driver.hpp"
#include "map.hpp"
#include "platform/log.hpp"
#include "sheet.hpp"

using namespace gelatrix;

namespace {

// A command's own words of the command line, with its name first.
struct Arguments {
    CLI::App options;
    int count;
    char** words;

    std::optional<int> parse() { return gelatrix::parse(options, count, words); }
};

int drive(Arguments& arguments) {
    Settings settings;
    std::string script;
    addGameOptions(arguments.options, settings);
    arguments.options.add_option("script", script, "A script file, or - for standard input")->required();
    if (const auto status = arguments.parse()) return *status;

    std::ifstream file(script);
    if (script != "-" && !file) throw std::runtime_error("cannot read " + script);
    Driver(settings).run(script == "-" ? std::cin : file, std::cout);
    return 0;
}

int sheet(Arguments& arguments) {
    SheetOptions sheet;
    std::string output;
    CLI::App& options = arguments.options;
    options.add_option("class", sheet.classes, "Art classes; patterns such as 'pipe*' work")->required();
    options.add_option("-o", output, "The PNG file to write")->required();
    options.add_option("--label", sheet.labels, "Only these labels; patterns work")
        ->delimiter(',')
        ->allow_extra_args(false);
    options.add_option("--frames", sheet.frames, "The most frames to show of a label")->check(CLI::PositiveNumber);
    options.add_option("--from", sheet.from, "The first frame to show")->check(CLI::PositiveNumber);
    options.add_option("--to", sheet.to, "The last frame to show");
    options.add_option("--zoom", sheet.zoom, "How much larger than in the game")->check(CLI::Range(0.1, 8.0));
    options
        .add_option("--grid", sheet.grid,
                    "Draw cells behind, with the origin at a cell's corner or where a walker's is")
        ->check(CLI::IsMember({"cell", "walker"}));
    options.add_flag("--dark", sheet.dark, "On a dark background");
    if (const auto status = arguments.parse()) return *status;

    writeFile(output, contactSheet(Driver().platform().art, sheet).encodePng());
    return 0;
}

int map(Arguments& arguments) {
    std::string level;
    std::string output;
    MapOptions map;
    CLI::App& options = arguments.options;
    options.add_option("level", level, "A level's number or file")->required();
    options.add_option("-o", output, "The PNG file to write")->required();
    options.add_option("--zoom", map.zoom, "How much larger than in the game")->check(CLI::Range(0.05, 4.0));
    options.add_flag("--walls", map.walls, "Mark the walls in red and the tall cells in blue");
    if (const auto status = arguments.parse()) return *status;

    Driver game;
    game.players = 2;
    game.run("start " + level);
    writeFile(output, drawMap(game.level(), map).encodePng());
    return 0;
}

constexpr struct {
    std::string_view name;
    const char* description;
    int (*run)(Arguments&);
} COMMANDS[] = {
    {"drive", "Runs a script against the game, with no window", drive},
    {"sheet", "Draws a contact sheet of art classes", sheet},
    {"map", "Draws a whole level, with the fruit of every wave", map},
};

}  // namespace

int main(int argc, char** argv) try {
    const std::string_view asked = argc > 1 ? argv[1] : "";
    for (const auto& command : COMMANDS) {
        if (command.name != asked) continue;
        Arguments arguments{CLI::App{command.description, "gelatrix-tool " + std::string(asked)}, argc - 1, argv + 1};
        return command.run(arguments);
    }
    std::cout << "Usage: gelatrix-tool COMMAND [--help]\n";
    for (const auto& command : COMMANDS) std::cout << "  " << command.name << '\t' << command.description << '\n';
    return asked == "--help" ? 0 : 2;
} catch (const std::exception& error) {
    warn(error.what());
    return 1;
}
