#pragma once

#include <string>

namespace gelatrix {

struct PhoneSettings {
    static constexpr int KEY_DIGITS = 32;

    std::string applicationKey = std::string(KEY_DIGITS, '0');
    std::string registryAddress;  // the service's own if empty
    std::string site;             // the maker's; without it the badge opens nothing

    std::string page() const { return site.substr(0, site.find_last_not_of('/') + 1) + "/padora/"; }
};

}  // namespace gelatrix
