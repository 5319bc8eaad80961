/*
 * Declares the command line and turns it, with an optional settings file, into a filled Settings
 * or an exit status. The add functions bind options to fields by reference and attach validators,
 * which return an empty string to accept a value and a complaint to refuse it. SettingsFile runs
 * those same validators on each entry, so that it can name the line at fault. parse() then catches
 * what the library throws and reduces it to one warning and status 2.
 */
#include "app/options.hpp"

#include <fmt/core.h>

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>

#include "platform/log.hpp"
#include "platform/named_file.hpp"
#include "platform/net/url.hpp"
#include "util/text.hpp"

namespace gelatrix {
namespace {

// Lists each option with its placeholder alone, and its default, if it has one, after its description.
class HelpFormat final : public CLI::Formatter {
public:
    // The library's text holds the default as "=value" behind the placeholder. Cutting it turns
    // "NAME=desktop" into "NAME"; text without that piece stays as it is.
    std::string make_option_opts(const CLI::Option* option) const override {
        std::string shown = Formatter::make_option_opts(option);
        // A size of 1 is the bare "=", which means that the option has no default.
        if (const std::string fallback = "=" + option->get_default_str(); fallback.size() > 1) {
            if (const auto at = shown.find(fallback); at != std::string::npos) shown.erase(at, fallback.size());
        }
        return shown;
    }

    std::string make_option_desc(const CLI::Option* option) const override {
        std::string description = Formatter::make_option_desc(option);
        // A switch has type size 0 and so gets no default in its description.
        if (option->get_type_size() == 0 || option->get_default_str().empty()) return description;
        return description + (description.empty() ? "" : " ") + "(default: " + option->get_default_str() + ")";
    }
};

// The value of a switch, "true" or "false", from any of the words for them; or a complaint.
std::string switchValue(std::string& text) {
    // The word is compared in lower case and the text rewritten in place, so "Yes" is accepted and
    // becomes "true". An empty return value means success.
    const std::string word = lowerCased(text);
    if (word == "true" || word == "yes" || word == "on" || word == "1") {
        text = "true";
    } else if (word == "false" || word == "no" || word == "off" || word == "0") {
        text = "false";
    } else {
        // An empty text has no word to quote, so it gets a wording of its own.
        return text.empty() ? "needs true or false" : text + " is not true or false";
    }
    return "";
}

// Each check that the command line makes of an option's value, in the order in which it makes them.
std::vector<const CLI::Validator*> checksOf(CLI::Option& option) {
    std::vector<const CLI::Validator*> checks;
    // The loop has no bound of its own: asking for an index past the last validator throws, and
    // that is what ends it.
    for (int index = 0;; ++index) {
        try {
            checks.push_back(option.get_validator(index));
        } catch (const CLI::OptionNotFound&) {
            return checks;
        }
    }
}

// A settings file: a line `option = value` for any option of the command line, blank lines, and comments that start
// with # or ;. A value may stand in quotes. Every line is checked as the command line would check it, and where an
// option is given on more than one line, the last is the one that counts. Its complaints are made to follow the
// file's name.
class SettingsFile final : public CLI::Config {
public:
    // 1 << 20 is 1048576 bytes.
    static constexpr std::size_t LONGEST = 1 << 20;

    explicit SettingsFile(CLI::App& commandLine) : commandLine(commandLine) {}

    // Writing a file is left to the library's INI format; this class has its own way of reading
    // alone.
    std::string to_config(const CLI::App* app, bool defaults, bool descriptions, std::string prefix) const override {
        return CLI::ConfigINI().to_config(app, defaults, descriptions, std::move(prefix));
    }

    // Works in two passes: the first checks each line and notes where each option was last given,
    // the second hands over just those last entries. A line that is overruled later must therefore
    // still be valid.
    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        // One byte more than the limit, so that a file of exactly LONGEST bytes can be told from a
        // longer one without reading the rest.
        std::string text(LONGEST + 1, '\0');
        input.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(input.gcount()));
        if (text.size() > LONGEST) throw CLI::ConfigError(fmt::format(" is longer than {} bytes", LONGEST));
        if (!isText(text)) throw CLI::ConfigError(" is not a settings file: it is not text");

        std::vector<std::pair<const CLI::Option*, CLI::ConfigItem>> given;
        // Keyed by option and not by the name as written, so two names for one option count as the
        // same.
        std::map<const CLI::Option*, std::size_t> lastOf;
        std::string_view rest = text;
        if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // the mark that some editors put first
        for (int line = 1; !rest.empty(); ++line) {
            const std::string_view entry = trimmed(takeUpTo('\n', rest));
            if (entry.empty() || entry.front() == '#' || entry.front() == ';') continue;
            auto [option, item] = this->item(entry, line);
            // The command line has been read by now, so a count of 0 means that it left this
            // option to the file. A later line overwrites the number, which keeps it in step with
            // the entry that counts.
            if (option->count() == 0) lines[option->get_name()] = line;
            lastOf[option] = given.size();
            given.emplace_back(option, std::move(item));
        }

        std::vector<CLI::ConfigItem> items;
        for (std::size_t at = 0; at < given.size(); ++at) {
            // If --seed stands at positions 0 and 2 of the list, lastOf holds 2, so position 0 is
            // dropped and position 2 kept. The remaining entries keep the file's order.
            if (lastOf[given[at].first] == at) items.push_back(std::move(given[at].second));
        }
        return items;
    }

    // The line that gave each option its value, by the option's name, for the options that the command line left.
    mutable std::map<std::string, int> lines;

private:
    static bool isText(std::string_view text) {
        // Tabs and line ends pass as space, and bytes from 0x80 up pass too, so UTF-8 is text. The
        // parameter is unsigned because isspace is undefined for negative values.
        return std::ranges::none_of(text, [](unsigned char c) { return (c < ' ' && !std::isspace(c)) || c == 0x7F; });
    }

    std::pair<CLI::Option*, CLI::ConfigItem> item(std::string_view entry, int line) const {
        // The first equals sign divides the line, so a value may contain others.
        const auto equals = entry.find('=');
        const std::string name(trimmed(entry.substr(0, equals)));
        constexpr std::string_view NAME = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
        // Has to come before the value is cut out: without an equals sign, equals + 1 would wrap
        // round to 0 and the whole line would pass for the value.
        if (equals == std::string_view::npos || name.empty() || name.find_first_not_of(NAME) != std::string::npos)
            throw CLI::ConfigError(fmt::format(", line {} is not `option = value`", line));
        std::string value(trimmed(entry.substr(equals + 1)));
        // The length test keeps a lone quote from counting as both ends. One outer pair is removed
        // and nothing inside is unescaped.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);

        CLI::Option* option = find(name);
        if (!option) throw CLI::ConfigError(fmt::format(", line {}: there is no option --{}", line, name));
        // Some options are marked as not configurable, among them --config itself, so a settings
        // file cannot name another.
        if (!option->get_configurable())
            throw CLI::ConfigError(fmt::format(", line {}: {} cannot be given here", line, option->get_name()));
        // Comes before the item is built because it may rewrite the value: a switch's "on" goes on
        // as "true".
        if (const std::string complaint = check(*option, value); !complaint.empty())
            throw CLI::ConfigError(fmt::format(", line {}: {}: {}", line, option->get_name(), complaint));
        // The empty first field means that the entry belongs to the main command and not to a
        // subcommand.
        return {option, {{}, name, {value}}};
    }

    CLI::Option* find(const std::string& name) const {
        // Tries the long form first, then the short form for a single letter, then the bare name.
        if (CLI::Option* option = commandLine.get_option_no_throw("--" + name)) return option;
        if (name.size() == 1) {
            if (CLI::Option* option = commandLine.get_option_no_throw("-" + name)) return option;
        }
        return commandLine.get_option_no_throw(name);
    }

    // What the command line would say of the value, which a switch gets as "true" or "false".
    static std::string check(CLI::Option& option, std::string& value) {
        // A minimum of 0 expected values marks a switch, which can stand on the command line
        // without one.
        if (option.get_expected_min() == 0) return switchValue(value);
        // The validators may rewrite their text, so they work on a copy. The caller's value stays
        // as the file has it, and the command line applies the same validators to it later:
        // "~/saves" is still "~/saves" when it gets there.
        std::string checked = value;
        for (const CLI::Validator* validator : checksOf(option)) {
            // A line gives one value, at index 0, so validators meant for a later index do not
            // concern it.
            if (!validator->get_active() || validator->get_application_index() > 0) continue;
            try {
                if (std::string complaint = (*validator)(checked); !complaint.empty()) return complaint;
            } catch (const CLI::ValidationError& error) {
                // A validator may throw its complaint instead of returning it; both ways end as
                // the same kind of text.
                return error.what();
            }
        }
        return "";
    }

    CLI::App& commandLine;
};

// A whole number in decimal that the type holds. Left to itself, the command line would wrap -1 round to the largest
// number, take the largest for any larger one, and read 010 as octal.
template <class Number>
CLI::Validator wholeNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto number = numberIn<Number>(text);
            if (!number) {
                // For a 64-bit seed, -1 gives "-1 is not a whole number from 0 to
                // 18446744073709551615".
                return fmt::format("{} a whole number from {} to {}", text.empty() ? "needs" : text + " is not",
                                   std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max());
            }
            // Writing the parsed number back drops leading zeros, so the library's own conversion
            // afterwards finds nothing to read as octal.
            text = std::to_string(*number);
            return "";
        },
        "");
}

// A finite number that a double holds.
std::string aNumber(const std::string& text) {
    if (text.empty()) return "needs a number";
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "1.5x" fails here. A number out of range passes this test
    // to get its own message below, as 1e999 does.
    if (end != text.data() + text.size() || (error != std::errc{} && error != std::errc::result_out_of_range))
        return text + " is not a number";
    if (error == std::errc::result_out_of_range) return text + " is too large or too small to hold";
    // from_chars also accepts "inf" and "nan", which are numbers to it but of no use here.
    return std::isfinite(number) ? "" : text + " is not a finite number";
}

// The path with a leading ~ read as the home folder, as a shell would.
std::string inHome(std::string& path) {
    // Other paths stay untouched, "~name" included. It returns an empty string in every case,
    // since it rewrites and does not judge.
    if (path != "~" && !path.starts_with("~/")) return "";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // With HOME unset or empty, the user's entry in the password database gives the folder.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    // substr(1) keeps the slash, so "~/saves" becomes the home folder followed by "/saves", and
    // "~" alone becomes the home folder. If no home is known, the path keeps its ~.
    if (home && *home) path = home + path.substr(1);
    return "";
}
const CLI::Validator homeFolder(inHome, "");

// A settings file that can be read: what is not a regular file would keep the game waiting or feed it without end.
std::string aSettingsFile(const std::string& file) {
    // Thrown and not returned, so that parse() meets a FileError, which it prints as it stands,
    // without the hint at --help.
    if (const std::string reason = whyUnreadable(file); !reason.empty())
        throw CLI::FileError(fmt::format("cannot read {}: {}", file, reason));
    return "";
}

// A folder, or a path where one can be made.
std::string aFolder(const std::string& path) {
    std::error_code error;
    // Climbs from the path to the nearest part that exists. For /a/b/c with just /a present, c and
    // b are passed over and /a decides: a folder is accepted, anything else is named in the
    // complaint.
    for (std::filesystem::path part = path; !part.empty(); part = part.parent_path()) {
        const auto status = std::filesystem::status(part, error);
        if (std::filesystem::exists(status))
            return std::filesystem::is_directory(status) ? "" : part.string() + " is a file, not a folder";
        // The root is its own parent, so without this the loop would not end. A relative path ends
        // at an empty parent instead, and is accepted if no part of it exists.
        if (part == part.parent_path()) break;
    }
    return "";
}

void addAddress(CLI::App& commandLine, const std::string& name, std::string& address, const std::string& description) {
    const auto check = [](const std::string& url) {
        // An empty address passes, since that is how the settings say that there is none.
        return url.empty() || isWebAddress(url) ? "" : "not an http or https address: " + url;
    };
    commandLine.add_option(name, address, description)->check(check)->type_name("URL");
}

// A template because the seed may be a plain number or the optional one in Settings, which, left
// unset, has the application seed itself from the clock.
template <class Seed>
void addSeed(CLI::App& commandLine, Seed& seed) {
    commandLine.add_option("--seed", seed, "The same seed and input play the same game")
        ->transform(wholeNumber<std::uint64_t>())
        ->type_name("N");
}

void addShellOptions(CLI::App& commandLine, ShellSettings& shell) {
    addAddress(commandLine, "--config-url", shell.urlJsonAndroid, "The remote configuration");
    addAddress(commandLine, "--config-url-ios", shell.urlJsonIOS, "The remote configuration on iOS, if it is another");
    addAddress(commandLine, "--store-url", shell.storeHost, "The host of the store's pages");

    const auto addId = [&](const std::string& name, std::string& id, const std::string& description) {
        // capture_default_str takes the field's present value as the default shown in the help, so
        // the options must be added while the settings still hold their defaults.
        commandLine.add_option(name, id, description)->type_name("ID")->capture_default_str();
    };
    AdIds& ads = shell.builtInAdIds;
    addId("--app-id", shell.applicationId, "This version's id: a configuration that names another retires it");
    addId("--ad-app-id", ads.application, "The ad network's id for the game, without a configuration");
    addId("--ad-banner-id", ads.banner, "The banner unit, without a configuration");
    addId("--ad-interstitial-id", ads.interstitial, "The interstitial unit, without a configuration");
    addId("--ad-video-id", ads.videoGame, "The video network's id for the game, without a configuration");
}

void addPhoneOptions(CLI::App& commandLine, PhoneSettings& phone) {
    const auto check = [](const std::string& key) {
        const bool hexadecimal = key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        // Both tests are needed: an empty or short key has no wrong digit, and one of the right
        // length may have.
        return hexadecimal && key.size() == PhoneSettings::KEY_DIGITS ? "" : "not 32 hexadecimal digits";
    };
    commandLine.add_option("--phone-key", phone.applicationKey, "The game's key to the phone-controller service")
        ->check(check)
        ->type_name("KEY");
    commandLine.add_option("--phone-registry", phone.registryAddress, "Where that service lists its hosts")
        ->type_name("ADDRESS");
    addAddress(commandLine, "--phone-site", phone.site, "The site whose page about phones the badge opens");
}

}  // namespace

void addServiceOptions(CLI::App& commandLine, Settings& settings) {
    Scrambler& scrambler = settings.scrambler;
    commandLine.add_option("--score-source", scrambler.source, "The scrambler's source table: a-z, 0-9, _ and 4 marks");
    commandLine.add_option("--score-target", scrambler.target, "Its target table: the same symbols in another order");
    commandLine.add_option("--score-key", scrambler.key, "Its key: the same symbols in a third order");
    commandLine.add_option("--score-adjustment", scrambler.startAdjustment, "Its start adjustment")->check(aNumber);
    commandLine.add_option("--avatar-token", settings.avatarToken, "What the account server expects with an avatar");
    // The three tables can be judged only against each other, so this waits until the command line
    // and the settings file have both been read. What it throws reaches parse() like any other
    // wrong value.
    commandLine.final_callback([&scrambler] {
        if (!scrambler.isSound())
            throw CLI::ValidationError(
                "--score-source, --score-target and --score-key must order the same 41 symbols, a-z, 0-9, _ and 4 "
                "marks");
    });
}

void addSeedOption(CLI::App& commandLine, std::uint64_t& seed) {
    addSeed(commandLine, seed);
}

// The options keep references to the fields of settings, which must outlive the parsing.
void addGameOptions(CLI::App& commandLine, Settings& settings) {
    commandLine
        .set_config("--config", "",
                    "A settings file, with a line `option = value` for any option here; the last line for an option "
                    "counts, # or ; starts a comment, and a value may stand in quotes")
        ->transform(homeFolder)
        ->check(aSettingsFile)
        ->type_name("FILE");
    // The formatter keeps a reference to this command line, looks its options up there, and later
    // gives parse() the line numbers for its complaints.
    commandLine.config_formatter(std::make_shared<SettingsFile>(commandLine));
    commandLine.allow_config_extras(CLI::config_extras_mode::error);
    commandLine.set_version_flag("--version", "Gelatrix " GELATRIX_VERSION);

    // The library puts a transform ahead of the checks whatever the order of the calls, so aFolder
    // sees the path with its ~ replaced. The default here is text for the help alone: the field
    // stays empty and main() fills it.
    commandLine
        .add_option("--save-dir", settings.saveFolder,
                    "Where progress, the sound switches and the high scores are kept")
        ->check(aFolder)
        ->transform(homeFolder)
        ->default_str("$XDG_DATA_HOME/gelatrix, or ~/.local/share/gelatrix without it")
        ->type_name("DIR");
    addSeed(commandLine, settings.seed);
    commandLine.add_option("--level-xml", settings.levelXml, "A level file to play in place of every built-in level")
        ->transform(homeFolder)
        ->type_name("FILE");
    addAddress(commandLine, "--server", settings.server,
               "The high-score and account server; without one, a local table");
    addAddress(commandLine, "--maker-url", settings.makerUrl, "The page that the maker's logo opens");
    addAddress(commandLine, "--portal-url", settings.portalUrl, "The page that the portal's logo opens");
    commandLine.add_option("--platform", settings.platform, "The system to behave as: desktop, android or ios")
        ->check([](const std::string& name) {
            return name == "desktop" || name == "android" || name == "ios" ? ""
                                                                           : name + " is not desktop, android or ios";
        })
        ->capture_default_str()
        ->type_name("NAME");
    commandLine.add_flag("--phone-mode", settings.phoneMode, "Host the game for phone controllers");
    addPhoneOptions(commandLine, settings.phone);
    commandLine.add_flag("--verbose", settings.verbose, "Print trace lines");
    addServiceOptions(commandLine, settings);
    addShellOptions(commandLine, settings.shell);
}

// Returns nothing if the game should go on, the library's status after --help or --version, and 2
// after a complaint. All options must have been added before, since the loop below changes those
// it finds.
std::optional<int> parse(CLI::App& commandLine, int argc, const char* const* argv) {
    commandLine.formatter(std::make_shared<HelpFormat>());
    // A switch takes the same words on the command line as in a settings file.
    for (CLI::Option* option : commandLine.get_options()) {
        // Help and version are requests and not settings, so they take no word for true or false.
        if (option->get_expected_min() == 0 && option != commandLine.get_help_ptr() &&
            option != commandLine.get_version_ptr())
            option->transform(CLI::Validator(switchValue, ""));
    }
    const auto settingsFile = [&] {
        const CLI::Option* option = commandLine.get_config_ptr();
        return option && option->count() > 0 ? option->results().back() : "";
    };
    std::string complaint;
    // The library's other errors derive from ParseError, as does Success, so the handler for
    // ParseError must stay last or it would take them all.
    try {
        commandLine.parse(argc, argv);
        return {};
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::FileError& error) {
        // Only the settings file is read while the command line is, and its check says why it cannot be.
        warn(error.what());
        return 2;
    } catch (const CLI::ConfigError& error) {
        complaint = settingsFile() + error.what();
    } catch (const CLI::ExtrasError&) {
        const std::vector<std::string> words = commandLine.remaining();
        const std::string word = words.empty() ? "" : words.front();
        // Only the first unexpected word is reported, and an option is cut at its equals sign:
        // "--colour=red" gives "there is no option --colour".
        complaint =
            word.starts_with('-') ? "there is no option " + word.substr(0, word.find('=')) : word + " is not expected";
    } catch (const CLI::ArgumentMismatch& error) {
        complaint = error.what();
        for (const CLI::Option* option : commandLine.get_options()) {
            // The library's message starts with the option's name and a colon, which is the way
            // back to the option itself.
            if (!complaint.starts_with(option->get_name() + ":")) continue;
            const int most = option->get_items_expected_max();
            // A count within the maximum means that too few values came. For an option that takes
            // one, a count of 0 gives "needs a value" and a count of 2 gives "is given more than
            // once".
            complaint = option->count() <= static_cast<std::size_t>(most) ? option->get_name() + " needs a value"
                        : most == 1 ? option->get_name() + " is given more than once"
                                    : fmt::format("{} takes at most {} values", option->get_name(), most);
            break;
        }
    } catch (const CLI::ParseError& error) {
        // Where the settings file gave the value that is wrong, the complaint says where.
        complaint = error.what();
        // Null for a command line that has no settings file of this kind; the loop then runs over
        // an empty map.
        const auto file = std::dynamic_pointer_cast<SettingsFile>(commandLine.get_config_formatter());
        for (const auto& [option, line] : file ? file->lines : std::map<std::string, int>{}) {
            if (complaint.starts_with(option + ":"))
                complaint = fmt::format("{}, line {}: {}", settingsFile(), line, complaint);
        }
    }
    warn(fmt::format("{} (see {} --help)", complaint, commandLine.get_name()));
    return 2;
}

std::optional<int> parseGameOptions(Settings& settings, int argc, const char* const* argv) {
    // Lives just for this call; the parsed values remain in settings.
    CLI::App commandLine{"Gelatrix 3: collect the fruit, and keep the monsters behind walls of ice.", "gelatrix"};
    addGameOptions(commandLine, settings);
    return parse(commandLine, argc, argv);
}

}  // namespace gelatrix
