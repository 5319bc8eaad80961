#include "platform/log.hpp"

#include <fmt/core.h>

namespace gelatrix {
namespace {

bool tracing = false;

}  // namespace

void setVerbose(bool verbose) {
    tracing = verbose;
}

void trace(std::string_view line) {
    if (tracing) fmt::print(stderr, "{}\n", line);
}

void warn(std::string_view line) {
    fmt::print(stderr, "gelatrix: {}\n", line);
}

}  // namespace gelatrix
