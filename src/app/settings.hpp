#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "highscore/scrambler.hpp"
#include "phone/phone_settings.hpp"
#include "shell/shell_settings.hpp"

namespace gelatrix {

// Everything that the command line or a settings file can set. The defaults play the game offline.
struct Settings {
    std::filesystem::path saveFolder;
    std::optional<std::uint64_t> seed;
    std::filesystem::path levelXml;
    std::string server;
    Scrambler scrambler;
    std::string avatarToken = "5c1e7a90d3b84f26a07e9c41b6d2f385";
    ShellSettings shell;
    std::string makerUrl;
    std::string portalUrl;
    std::string platform = "desktop";
    bool phoneMode = false;
    PhoneSettings phone;
    bool verbose = false;
};

}  // namespace gelatrix
