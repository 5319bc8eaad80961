/*
 * Finds a file by its exact path in a constant table. The list in embedded_files.inc is included
 * twice, first to declare the symbols at each file's two ends, then to fill the table.
 */
#include "platform/embedded.hpp"

// NOLINTNEXTLINE(bugprone-macro-parentheses): it declares names
#define FILE(path, symbol) extern "C" const char symbol[], symbol##_end[];
#include "embedded_files.inc"
#undef FILE

namespace gelatrix {

std::optional<std::string_view> embeddedFile(std::string_view path) {
    static constexpr struct {
        std::string_view path;
        const char* begin;
        const char* end;
    } FILES[] = {
#define FILE(path, symbol) {path, symbol, symbol##_end},
#include "embedded_files.inc"
#undef FILE
    };
    for (const auto& file : FILES) {
        if (file.path == path) return std::string_view(file.begin, file.end);
    }
    return std::nullopt;
}

}  // namespace gelatrix
