// The developers' companion to the game. See docs/tools.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/options.hpp"
#include "driver/monkey.hpp"
#include "map.hpp"
#include "platform/log.hpp"
#include "platform/named_file.hpp"
#include "serve.hpp"
#include "sheet.hpp"
#include "solver/solver.hpp"
#include "util/text.hpp"

using namespace gelatrix;

namespace {

// A whole number in decimal, from `least` to `most`.
CLI::Validator wholeNumber(int least, int most = std::numeric_limits<int>::max()) {
    // CLI11 takes an empty string as acceptance and any other as the error to show. The bounds are
    // captured by copy, because the check runs during parsing, after this call has returned.
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            const auto number = numberIn<int>(text);
            if (number && *number >= least && *number <= most) return "";
            // Without an upper bound, the message leaves out the largest int, which would tell the
            // user nothing.
            if (most == std::numeric_limits<int>::max())
                return fmt::format("{} is not a whole number of {} or more", text, least);
            return fmt::format("{} is not a whole number from {} to {}", text, least, most);
        },
        "");
}

// A number from `least` to `most`, which neither nan nor infinity is.
CLI::Validator numberFrom(double least, double most) {
    return CLI::Validator(
        [=](const std::string& text) -> std::string {
            const auto number = numberIn<double>(text);
            // A comparison with nan is false, so nan falls through to the message, and infinity
            // fails against finite bounds.
            if (number && *number >= least && *number <= most) return "";
            return fmt::format("{} is not a number from {} to {}", text, least, most);
        },
        "");
}

// A command's own words of the command line, with its name first.
struct Arguments {
    // A command adds its options first and then calls parse(). The options store into the
    // command's own variables, which hold their defaults until then and must still exist when it
    // runs.
    CLI::App options;
    int count;
    char** words;

    // The qualifier is needed because the member's name hides the free function. A value is an
    // exit status, with which the command returns at once.
    std::optional<int> parse() { return gelatrix::parse(options, count, words); }
};

// In the order of the other output, which a script may interleave with it.
void printBreach(const std::string& breach) {
    // std::endl flushes, so the breach is written out before the game goes on.
    std::cout << "breach: " << breach << std::endl;
}

int drive(Arguments& arguments) {
    Settings settings;
    std::string script;
    bool checkRules = false;
    addGameOptions(arguments.options, settings);
    arguments.options.add_option("script", script, "A script file, or - for standard input")->required();
    arguments.options.add_flag("--check-rules", checkRules,
                               "Check the rules after every frame, print each breach, and exit 1 if there was one");
    if (const auto status = arguments.parse()) return *status;

    constexpr std::size_t LONGEST_SCRIPT = 64 << 20;
    // The limit is 64 << 20 = 67,108,864 bytes. For "-" this stream stays empty, and run() below
    // reads standard input instead.
    std::istringstream file(script == "-" ? "" : readNamedFile(script, LONGEST_SCRIPT));
    Driver game(settings);
    int breaches = 0;
    if (checkRules) game.checkRules([&](const std::string& breach) { ++breaches, printBreach(breach); });
    game.run(script == "-" ? std::cin : file, std::cout);
    // A breach makes this true, which becomes exit status 1.
    return breaches > 0;
}

int sheet(Arguments& arguments) {
    SheetOptions sheet;
    std::string output;
    CLI::App& options = arguments.options;
    options.add_option("class", sheet.classes, "Art classes; patterns such as 'pipe*' work")->required();
    options.add_option("-o", output, "The PNG file to write")->required();
    // Takes one word for each --label and splits it at commas: "--label Walk,Idle duck" names two
    // labels and leaves duck to the class option. Without the last call, the list would swallow
    // the words after it.
    options.add_option("--label", sheet.labels, "Only these labels; patterns work")
        ->delimiter(',')
        ->allow_extra_args(false);
    options.add_option("--frames", sheet.frames, "The most frames to show of a label")->check(wholeNumber(1));
    options.add_option("--from", sheet.from, "The first frame to show")->check(wholeNumber(1));
    options.add_option("--to", sheet.to, "The last frame to show")->check(wholeNumber(1));
    options.add_option("--zoom", sheet.zoom, "How much larger than in the game")->check(numberFrom(0.1, 8));
    options
        .add_option("--grid", sheet.grid,
                    "Draw cells behind, with the origin at a cell's corner or where a walker's is")
        ->check(CLI::IsMember({"cell", "walker"}));
    options.add_flag("--bare", sheet.bare, "Only the first frame of one class, on nothing");
    options.add_flag("--dark", sheet.dark, "On a dark background");
    if (const auto status = arguments.parse()) return *status;

    // The temporary Driver lives until the end of the whole statement, so the art reached through
    // it is still there while the sheet is drawn and encoded.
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
    options.add_option("--zoom", map.zoom, "How much larger than in the game")->check(numberFrom(0.05, 4));
    options.add_flag("--walls", map.walls, "Mark the walls in red and the tall cells in blue");
    if (const auto status = arguments.parse()) return *status;

    Driver game;
    // Set before start(), in the same order as a tape has it.
    game.players = 2;
    game.start(level);
    writeFile(output, drawMap(game.level(), map).encodePng());
    return 0;
}

int solve(Arguments& arguments) {
    Game game;
    int attempts = 3000;
    CLI::App& options = arguments.options;
    options.add_option("level", game.level, "A level's number or file")->required();
    options.add_option("--players", game.players)->check(wholeNumber(1, 2));
    addSeedOption(options, game.seed);
    options.add_option("--attempts", attempts, "How often it may back up")
        ->check(wholeNumber(1))
        ->capture_default_str();
    if (const auto status = arguments.parse()) return *status;

    // The qualifier tells the solver's function from this command of the same name. The call
    // returns after a win or when the attempts are used up.
    const Solution solution = gelatrix::solve(game, attempts);
    // Nothing has been printed yet, so a failed search leaves no half tape on standard output.
    // main() turns the exception into status 1.
    if (!solution.tape)
        throw std::runtime_error(fmt::format("no win found; at best {} fruit were left", solution.fruitLeft));
    // The tape itself begins with the seed and the number of players, so neither has to be given
    // again to repeat the win.
    fmt::print("# The last fruit falls on frame {}. Attempts: {}.\n{}", solution.frames, solution.attempts,
               *solution.tape);
    return 0;
}

int challenge(Arguments& arguments) {
    std::vector<std::string> levels;
    int seeds = 20;
    arguments.options.add_option("level", levels, "Levels' numbers or files")->required();
    arguments.options.add_option("--seeds", seeds)->check(wholeNumber(1))->capture_default_str();
    if (const auto status = arguments.parse()) return *status;

    for (const std::string& level : levels) {
        // Both tempers play the seeds from 1 to `seeds`, so that their counts can be compared.
        // With the default of 20, a level takes 40 games.
        fmt::print("{} careless {} careful {} of {}\n", level, countWins(level, Temper::careless(), seeds),
                   countWins(level, Temper::careful(), seeds), seeds);
    }
    return 0;
}

int monkey(Arguments& arguments) {
    Settings settings;
    int frames = 100'000;
    addGameOptions(arguments.options, settings);
    bool keepGoing = false;
    arguments.options.add_option("--frames", frames)->check(wholeNumber(1))->capture_default_str();
    arguments.options.add_flag("--keep-going", keepGoing, "Print each breach of the rules and go on");
    if (const auto status = arguments.parse()) return *status;

    Driver game(settings);
    int breaches = 0;
    const auto print = [&](const std::string& breach) { ++breaches, printBreach(breach); };
    // Without a seed it takes 1, so that a plain run uses the same one each time. Without
    // --keep-going the function passed is empty: `print` is not called, `breaches` stays 0, and a
    // failing status can come only from an exception.
    for (const auto& [screen, spent] : runMonkey(game, frames, settings.seed.value_or(1),
                                                 keepGoing ? print : std::function<void(const std::string&)>{}))
        fmt::print("{:>8} frames on {}\n", spent, screen);
    return breaches > 0;
}

int serve(Arguments& arguments) {
    Settings settings;
    int port = 8080;
    std::string file = "scores.db";
    CLI::App& options = arguments.options;
    // A TCP port has 16 bits, hence the limit of 65535.
    options.add_option("--port", port, "0 takes any free one")->check(wholeNumber(0, 65535))->capture_default_str();
    options.add_option("--db", file, "The SQLite file")->capture_default_str();
    addServiceOptions(options, settings);
    if (const auto status = arguments.parse()) return *status;

    serveStandIn(port, file, settings);
    return 0;
}

// main() both finds a command and prints the usage from this table, so a new command needs a row
// here and a function that takes Arguments and returns the exit status.
constexpr struct {
    std::string_view name;
    const char* description;
    int (*run)(Arguments&);
} COMMANDS[] = {
    {"drive", "Runs a script against the game, with no window", drive},
    {"sheet", "Draws a contact sheet of art classes", sheet},
    {"map", "Draws a whole level, with the fruit of every wave", map},
    {"solve", "Plays a level until it wins, and prints the tape", solve},
    {"challenge", "Counts the wins of a careless and of a careful player", challenge},
    {"monkey", "Presses, clicks and touches at random", monkey},
    {"serve", "Serves the stand-in score and account services on 127.0.0.1", serve},
};

}  // namespace

// The try around the whole function covers the commands too, so a std::exception that leaves one
// of them ends in a warning and status 1.
int main(int argc, char** argv) try {
    const std::string_view asked = argc > 1 ? argv[1] : "";
    for (const auto& command : COMMANDS) {
        if (command.name != asked) continue;
        // Drops the program's own name, so that the command stands where a parser expects the
        // program: "gelatrix-tool solve 5 --players 2" arrives as a count of 4, with solve as the
        // first word.
        Arguments arguments{CLI::App{command.description, "gelatrix-tool " + std::string(asked)}, argc - 1, argv + 1};
        return command.run(arguments);
    }
    std::cout << "Usage: gelatrix-tool COMMAND [--help]\n";
    for (const auto& command : COMMANDS) std::cout << "  " << command.name << '\t' << command.description << '\n';
    // Asking for help is a success. A missing or unknown command gets the same list but status 2,
    // which tells it from the 1 of a command that failed.
    return asked == "--help" ? 0 : 2;
} catch (const std::exception& error) {
    warn(error.what());
    return 1;
}
