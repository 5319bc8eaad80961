#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/text.hpp"

namespace gelatrix::bake {

// A place in an art file, and the `use` lines that led there.
struct Where {
    std::string file;
    int line = 0;
    std::string usedFrom;

    std::string text() const { return fmt::format("{}:{}", file, line); }
};

struct ArtError : std::runtime_error {
    ArtError(const Where& where, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}{}", where.text(), problem, where.usedFrom)) {}
};

std::string readFile(const std::string& path);

// Cuts at `separator` outside quotes and brackets, trims the pieces and drops empty ones.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace gelatrix::bake
