#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include "platform/log.hpp"
#include "platform/net/url.hpp"

namespace gelatrix {
namespace {

void addAddress(CLI::App& commandLine, const std::string& name, std::string& address, const std::string& description) {
    const auto check = [](const std::string& url) {
        return url.empty() || isWebAddress(url) ? "" : "not an http or https address: " + url;
    };
    commandLine.add_option(name, address, description)->check(check)->type_name("URL");
}

void addShellOptions(CLI::App& commandLine, ShellSettings& shell) {
    addAddress(commandLine, "--config-url", shell.urlJsonAndroid, "The remote configuration");
    addAddress(commandLine, "--config-url-ios", shell.urlJsonIOS, "The remote configuration on iOS, if it is another");
    addAddress(commandLine, "--store-url", shell.storeHost, "The host of the store's pages");

    const auto addId = [&](const std::string& name, std::string& id, const std::string& description) {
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
    commandLine.add_option("--score-adjustment", scrambler.startAdjustment, "Its start adjustment");
    commandLine.add_option("--avatar-token", settings.avatarToken, "What the account server expects with an avatar");
    commandLine.final_callback([&scrambler] {
        if (!scrambler.isSound())
            throw CLI::ValidationError(
                "the scrambler needs three orderings of the same 41 symbols, and a finite adjustment");
    });
}

void addGameOptions(CLI::App& commandLine, Settings& settings) {
    commandLine.set_config("--config", "", "A settings file, with a line `option = value` for any option here");
    commandLine.allow_config_extras(CLI::config_extras_mode::error);
    commandLine.set_version_flag("--version", "Gelatrix " GELATRIX_VERSION);

    commandLine.add_option("--save-dir", settings.saveFolder, "Where progress and settings are saved")
        ->type_name("DIR");
    commandLine.add_option("--seed", settings.seed, "The same seed and input play the same game");
    commandLine.add_option("--level-xml", settings.levelXml, "A level file to play in place of every built-in level")
        ->type_name("FILE");
    addAddress(commandLine, "--server", settings.server,
               "The high-score and account server; without one, a local table");
    addAddress(commandLine, "--maker-url", settings.makerUrl, "The page that the maker's logo opens");
    addAddress(commandLine, "--portal-url", settings.portalUrl, "The page that the portal's logo opens");
    commandLine.add_option("--platform", settings.platform, "The system to behave as")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    commandLine.add_flag("--phone-mode", settings.phoneMode, "Host the game for phone controllers");
    addPhoneOptions(commandLine, settings.phone);
    commandLine.add_flag("--verbose", settings.verbose, "Print trace lines");
    addServiceOptions(commandLine, settings);
    addShellOptions(commandLine, settings.shell);
}

std::optional<int> parse(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return {};
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        warn(error.what());
        return 2;
    }
}

std::optional<int> parseGameOptions(Settings& settings, int argc, const char* const* argv) {
    CLI::App commandLine{"Gelatrix 3: collect the fruit, and keep the monsters behind walls of ice.", "gelatrix"};
    addGameOptions(commandLine, settings);
    return parse(commandLine, argc, argv);
}

}  // namespace gelatrix
