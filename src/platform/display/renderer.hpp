#pragma once

#include <vector>

#include "platform/display/color.hpp"
#include "platform/display/pixel_cache.hpp"

namespace gelatrix {

// Collects what painters paint as a list of fills and copies, and plays the list into an image.
//
// Two things make that cheap. An image that is rotated, squashed or tinted is remade once in that look and
// kept, so that nearly every stroke is a plain copy of whole pixels. And each list is compared with the one
// before it, so that only the rectangle in which they differ is painted again.
class Renderer {
public:
    void addFill(const Rect& box, Color color, double alpha);
    void addImage(const SharedPixels& source, const Matrix& matrix, const ColorTransform& color, double alpha,
                  const Rect& window);

    // Paints the list over what `target` holds.
    void paintOver(Pixels& target);

    // Brings `target`, which shows the previous list, up to date, painting again only the cells of a grid that
    // a changed stroke touches. Returns them as rectangles that do not overlap, in device pixels.
    std::vector<Rect> update(Pixels& target, Color background);

private:
    struct Stroke {
        Rect box;             // the device pixels that it may touch
        SharedPixels pixels;  // none for a fill
        std::uint64_t version = 0;
        Matrix matrix;
        Color color = 0;
        double alpha = 1;

        bool operator==(const Stroke&) const = default;
    };

    struct Look {
        std::uint64_t version;
        Matrix linear;
        ColorTransform color;

        bool operator==(const Look&) const = default;
    };
    struct LookHash {
        std::size_t operator()(const Look& look) const;
    };

    SharedPixels remade(const SharedPixels& source, const Matrix& linear, const ColorTransform& color);
    std::vector<Rect> damage() const;
    static std::vector<Rect> cells(const std::vector<Rect>& boxes, const Rect& area);
    void play(Pixels& target, const std::vector<Rect>& region, std::span<const Stroke> list) const;

    static constexpr std::size_t LOOK_BUDGET = 11 << 20;

    PixelCache<Look, LookHash> looks{LOOK_BUDGET};
    std::vector<Stroke> strokes;
    std::vector<Stroke> shown;
    std::uint64_t shownVersion = 0;
    std::vector<Look> largeLooks;
    std::vector<Look> shownLargeLooks;
    std::vector<Look> olderLargeLooks;
};

}  // namespace gelatrix
