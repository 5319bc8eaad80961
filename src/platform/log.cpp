#include "platform/log.hpp"

#include <fmt/core.h>

#include <string>

namespace gelatrix {
namespace {

bool tracing = false;

// The length of the UTF-8 character at the front of a text, or 0 if it is no character or a control character, which
// a terminal would obey rather than show.
std::size_t shownCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (size == 0 || text.size() < size) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return lead == 0xC2 && byte(1) < 0xA0 ? 0 : size;  // the second block of control characters
}

// The text with every byte that is not shown as itself written as \xNN, so that a line stays one line.
std::string printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t size = shownCharacter(text);
        if (size == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else {
            shown += text.substr(0, size);
            text.remove_prefix(size);
        }
    }
    return shown;
}

}  // namespace

void setVerbose(bool verbose) {
    tracing = verbose;
}

void trace(std::string_view line) {
    if (tracing) fmt::print(stderr, "{}\n", printable(line));
}

void warn(std::string_view line) {
    fmt::print(stderr, "gelatrix: {}\n", printable(line));
}

}  // namespace gelatrix
