/*
 * Tries names until one is not taken, since a rename could replace an earlier copy, and returns
 * the outcome of the rename alone, which resets `error` after the probing.
 */
#include "platform/set_aside.hpp"

#include <fmt/core.h>

#include "platform/log.hpp"

namespace gelatrix {

bool setAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside = file.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged-{}", file.string(), copy);
    std::filesystem::rename(file, aside, error);
    if (!error) warn(fmt::format("{} is damaged; it is kept as {}", file.string(), aside.filename().string()));
    return !error;
}

}  // namespace gelatrix
