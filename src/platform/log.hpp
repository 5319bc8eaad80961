#pragma once

#include <string_view>

namespace gelatrix {

void setVerbose(bool verbose);

// A diagnostic line on standard error, printed only with --verbose.
void trace(std::string_view line);

// Something that the player should know of, though the game plays on: one line, in which whatever a terminal would
// not show as itself is written as \xNN.
void warn(std::string_view line);

}  // namespace gelatrix
