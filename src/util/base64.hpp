/*
 * Encodes bytes as base64 text, taking three at a time and writing four digits for them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gelatrix {

// As in RFC 4648: padded, and on one line.
inline std::string base64(std::string_view bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        std::uint32_t bits = 0;
        // Missing bytes count as zero, so `bits` always fills 24 bits. The cast keeps bytes above
        // 0x7F from turning negative.
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? std::uint8_t(group[i]) : 0);
        // A group of n bytes gives n + 1 digits, then padding: "M" becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? DIGITS[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

}  // namespace gelatrix
