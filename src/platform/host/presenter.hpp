#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/pixels.hpp"

struct SDL_Window;

namespace gelatrix {

// What a renderer says of itself.
struct RendererTraits {
    std::string name;          // SDL's name for it, such as "opengl"
    bool accelerated = false;  // whether SDL counts it as drawing on a graphics card
    std::string device;        // what its graphics library names as doing the drawing, if it names anything
};

// Finds out what SDL's renderer would draw with here, in a copy of this process that ends at once: a graphics library
// that draws on the processor leaves its threads and tens of megabytes in a process that has loaded it, even once its
// renderer is gone.
class RendererProbe {
public:
    // Starts looking, unless the user asked for SDL's software renderer, and says so if the name asked for is
    // unknown. It forks, so it must come before any other thread.
    RendererProbe();
    ~RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    // Waits for what the copy found: nothing if it was not asked, or made no renderer in time.
    std::optional<RendererTraits> traits();

private:
    int child = -1;
    int reply = -1;
};

// Shows a picture in a window, as large as fits with its proportions kept.
class Presenter {
public:
    // Scales on the graphics card if one draws for SDL's renderer. Otherwise, and with SDL_RENDER_DRIVER=software,
    // sends the window only the parts that changed: a rasterizer on the processor would scale the whole window every
    // frame.
    static std::unique_ptr<Presenter> create(SDL_Window* window, RendererProbe& probe);
    virtual ~Presenter() = default;

    // `changed` is rectangles that do not overlap, in the picture's pixels from its top left corner. `around`, as
    // large as the window, is what it shows beyond the picture; it is new only when `changed` is the whole picture.
    virtual void present(const Pixels& picture, std::span<const Rect> changed, const Pixels& around) = 0;
};

// Whether to draw through that renderer rather than send the window the parts that changed. A render driver that the
// user asked for by name (`asked`, empty if none) is used as asked, if it is the one that was made.
bool drawsThrough(const RendererTraits& renderer, std::string_view asked);

// Maps `picture` to the middle of `frame`.
Matrix fitInside(const Rect& picture, const Rect& frame);

}  // namespace gelatrix
