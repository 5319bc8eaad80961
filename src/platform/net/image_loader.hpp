#pragma once

#include "platform/display/surface.hpp"
#include "platform/net/http.hpp"

namespace gelatrix {

// Fetches a small PNG or JPEG. The receiver gets none if it fails, or is over the limits on bytes and pixels.
Listener loadImage(Http& http, std::string url, std::function<void(std::optional<Surface>)> receiver);

}  // namespace gelatrix
