#pragma once

#include <string_view>

namespace gelatrix {

// Opens /dev/null on each of standard input, output and error that is closed, so that no file or connection opened
// later takes its number, and has the game's messages written into it. Call it before anything else opens one.
void openStandardStreams();

void setVerbose(bool verbose);

// A diagnostic line on standard error, printed only with --verbose. Neither this nor `warn` fails: a line that cannot
// be written is dropped.
void trace(std::string_view line);

// Something that the player should know of, though the game plays on: one line, in which whatever a terminal would
// not show as itself is written as \xNN.
void warn(std::string_view line);

}  // namespace gelatrix
