#pragma once

#include <string_view>

namespace gelatrix {

// Opens /dev/null on each of standard input, output and error that is closed, so that no file or connection opened
// later takes its number, and has the game's messages written into it. Call it before anything else opens one.
void openStandardStreams();

void setVerbose(bool verbose);

// Both write one line on standard error, in which whatever a terminal would not show as itself is written as \xNN.
// Neither fails: a line that cannot be written is dropped.

// A diagnostic line, printed only with --verbose.
void trace(std::string_view line);

// Something that the player should know of, though the game plays on.
void warn(std::string_view line);

}  // namespace gelatrix
