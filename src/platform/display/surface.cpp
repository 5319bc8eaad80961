/*
 * Keeps a bitmap in device pixels behind an interface in game pixels, so areas and points are
 * scaled by the density on their way in and out. Painting is first listed in a renderer and
 * reaches the pixels when the callback has returned. Pixels are stored premultiplied: decoding
 * converts into that form, and reading a single pixel converts back.
 */
#include "platform/display/surface.hpp"

#include <SDL_image.h>
#include <cairo.h>

#include "platform/display/display_object.hpp"
#include "platform/display/renderer.hpp"
#include "platform/display/symbol.hpp"

namespace gelatrix {
namespace {

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = alpha;
    // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. Alpha is shifted up three times and ends in the top byte.
    for (int i = 0; i < 3; ++i) result = result << 8 | (channel(pixel, i) * 255 + alpha / 2) / alpha;
    return result;
}

// The pixels that an image file says it has. Decoders allocate that many before they look at the data.
std::optional<double> claimedPixels(std::string_view file) {
    const auto byte = [&](std::size_t at) { return at < file.size() ? static_cast<unsigned char>(file[at]) : 0; };
    // A double, so that the product of two huge claimed sides cannot overflow. Bytes past the end
    // read as 0, which also ends the walk through a JPEG that is cut short.
    const auto big = [&](std::size_t at) { return byte(at) * 256.0 + byte(at + 1); };
    if (file.starts_with("\x89PNG")) return (big(16) * 65536 + big(18)) * (big(20) * 65536 + big(22));
    if (!file.starts_with("\xFF\xD8")) return {};
    // Each step skips the two marker bytes and the segment, whose length counts its own two bytes:
    // a length of 16 moves on by 18.
    for (std::size_t at = 2; byte(at) == 0xFF; at += 2 + static_cast<std::size_t>(big(at + 2))) {
        const bool startsFrame = byte(at + 1) >= 0xC0 && byte(at + 1) <= 0xC2;
        if (startsFrame) return big(at + 5) * big(at + 7);
    }
    return {};
}

}  // namespace

Surface::Surface(const Rect& area, double zoom)
    : pixels_(std::make_shared<Pixels>((Matrix::scaling(zoom * PIXEL_DENSITY) * area).roundedOut(),
                                       zoom * PIXEL_DENSITY)) {}

Surface Surface::of(const DisplayObject& object, double scale) {
    Surface surface(Matrix::scaling(scale) * object.bounds());
    surface.paint([&](const Painter& painter) { object.paint(painter.transformed(Matrix::scaling(scale))); });
    return surface;
}

std::optional<Surface> Surface::decode(std::string_view file, int maxPixels) {
    constexpr int LONGEST_SIDE = 8192;
    using SdlSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // A file of another format, or one whose size was not found, counts as infinitely large and is
    // turned down before it is decoded.
    if (claimedPixels(file).value_or(HUGE_VAL) > maxPixels) return {};
    const SdlSurface loaded{IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                            SDL_FreeSurface};
    if (!loaded || std::max(loaded->w, loaded->h) > LONGEST_SIDE) return {};
    const SdlSurface argb{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
    if (!argb) return {};

    // The constructor multiplies by PIXEL_DENSITY, so this zoom gives a density of 1, and the
    // bitmap has just the image's width and height. The copy below relies on that, with rows of `w
    // * 4` bytes.
    Surface result({0, 0, static_cast<double>(argb->w), static_cast<double>(argb->h)}, 1 / PIXEL_DENSITY);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, result.pixels_->edit().data(), argb->w * 4);
    return result;
}

Rect Surface::area() const {
    return Matrix::scaling(1 / pixels_->density) * pixels_->area;
}

void Surface::paint(const std::function<void(const Painter&)>& painting) {
    Renderer renderer;
    painting(Painter{renderer, Matrix::scaling(pixels_->density), pixels_->area});
    renderer.paintOver(*pixels_);
}

void Surface::keyOutGreen(int threshold) {
    // The green of `unpremultiplied`, (green * 255 + alpha / 2) / alpha, reaches the threshold exactly when
    // green * 255 + alpha / 2 reaches threshold * alpha, which spares a division for each pixel.
    const auto t = static_cast<std::uint32_t>(threshold);
    // In blocks of a fixed size and without branches, so that the compiler tests several pixels at once.
    constexpr std::size_t BLOCK = 16;
    const auto key = [t](std::uint32_t& pixel) {
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t green = pixel >> 8 & 0xFF;
        // At alpha 128 and threshold 128, green 64 gives 16384 >= 16384 and goes, while 63 gives
        // 16129 and stays. At alpha 0 the second test always holds, so the first compares green as
        // it is, just as `unpremultiplied` returns it.
        const bool keyed = (alpha != 0 || green >= t) & (green * 255 + alpha / 2 >= t * alpha);
        pixel &= keyed ? 0 : ~0U;
    };
    const std::span<std::uint32_t> pixels = pixels_->edit();
    std::size_t i = 0;
    for (; i + BLOCK <= pixels.size(); i += BLOCK) {
        for (std::size_t j = 0; j < BLOCK; ++j) key(pixels[i + j]);
    }
    for (; i < pixels.size(); ++i) key(pixels[i]);
}

std::uint32_t Surface::pixelAt(Point point) const {
    if (!area().contains(point)) return 0;
    // The area may start at negative coordinates, so its corner is taken off to get an index. What
    // is left is not negative, and the casts below therefore round down.
    const Point at = Matrix::scaling(pixels_->density) * point - pixels_->area.topLeft();
    return unpremultiplied(pixels_->data()[static_cast<int>(at.y) * pixels_->width() + static_cast<int>(at.x)]);
}

std::string Surface::encodePng(std::optional<double> scale) const {
    if (scale) {
        // The constructor multiplies the density in again, so a scale of 1 becomes zoom 0.5 and
        // one pixel to a game pixel.
        Surface scaled(area(), *scale / PIXEL_DENSITY);
        scaled.paint([this](const Painter& painter) { painter.draw(*this); });
        return scaled.encodePng();
    }
    std::string file;
    const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(pixels_->surface(), append, &file);
    return file;
}

}  // namespace gelatrix
