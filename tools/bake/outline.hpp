#pragma once

#include "source.hpp"

namespace gelatrix::bake {

// A line of a timeline file, with the lines indented under it.
struct Line {
    Where where;
    std::string text;
    std::vector<Line> body;

    std::string_view keyword() const { return std::string_view(text).substr(0, text.find(' ')); }
    std::string_view rest() const { return trimmed(std::string_view(text).substr(keyword().size())); }
};

// Reads timeline files and carries out every `define`, `use`, `let`, `for` and `if` in them.
std::vector<Line> readOutlines(const std::vector<std::string>& files);

}  // namespace gelatrix::bake
