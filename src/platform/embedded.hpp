#pragma once

#include <optional>
#include <string_view>

namespace gelatrix {

// The bytes of a file that the build put into the executable, by its path in the source tree.
std::optional<std::string_view> embeddedFile(std::string_view path);

}  // namespace gelatrix
