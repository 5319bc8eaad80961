#pragma once

#include <algorithm>
#include <string_view>

namespace gelatrix {

// Takes the front of `text` off it, up to and including the first `separator`, and returns it without.
constexpr std::string_view takeUpTo(char separator, std::string_view& text) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

constexpr std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

}  // namespace gelatrix
