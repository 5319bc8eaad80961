#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "phone/phone_settings.hpp"
#include "shell/shell_settings.hpp"

namespace gelatrix {

// Everything that the command line or a settings file can set. The defaults play the game offline.
struct Settings {
    std::filesystem::path saveFolder;
    std::optional<std::uint64_t> seed;
    std::filesystem::path levelXml;
    std::string server;
    ShellSettings shell;
    std::string makerUrl;
    std::string portalUrl;
    std::string platform = "desktop";
    bool phoneMode = false;
    PhoneSettings phone;
    bool verbose = false;
};

}  // namespace gelatrix
