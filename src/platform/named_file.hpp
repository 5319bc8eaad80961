#pragma once

#include <filesystem>
#include <string>

namespace gelatrix {

// Why a file that the player names cannot be read, in a few plain words such as "it is a folder", or nothing if it
// can. Only a regular file can: a pipe or a device would keep the game waiting, or feed it without end.
std::string whyUnreadable(const std::filesystem::path& file);

// The whole of a regular file that the player names. Throws, with the file and the reason, if it cannot be read or is
// longer than `longest` bytes.
std::string readNamedFile(const std::filesystem::path& file, std::size_t longest);

}  // namespace gelatrix
