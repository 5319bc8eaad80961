#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gelatrix {

// Whether it is a well-formed http or https address: the only kind that the game loads or opens.
bool isWebAddress(std::string_view url);

std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

// Form variables, in order.
struct Form {
    std::vector<std::pair<std::string, std::string>> fields;

    static Form decode(std::string_view text);
    std::string encode() const;
    std::optional<std::string> find(std::string_view name) const;
};

}  // namespace gelatrix
