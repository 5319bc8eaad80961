#pragma once

#include "platform/display/pixels.hpp"

struct SDL_Window;

namespace gelatrix {

// Shows a picture in a window, as large as fits with its proportions kept.
class Presenter {
public:
    // Scales on the graphics card if there is one.
    static std::unique_ptr<Presenter> create(SDL_Window* window);
    virtual ~Presenter() = default;

    // `changed` is rectangles that do not overlap, in the picture's pixels from its top left corner.
    virtual void present(const Pixels& picture, std::span<const Rect> changed) = 0;
};

// Maps `picture` to the middle of `frame`.
Matrix fitInside(const Rect& picture, const Rect& frame);

}  // namespace gelatrix
