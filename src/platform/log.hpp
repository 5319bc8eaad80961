#pragma once

#include <string_view>

namespace gelatrix {

void setVerbose(bool verbose);

// Both write one line on standard error, in which whatever a terminal would not show as itself is written as \xNN.

// A diagnostic line, printed only with --verbose.
void trace(std::string_view line);

// Something that the player should know of, though the game plays on.
void warn(std::string_view line);

}  // namespace gelatrix
