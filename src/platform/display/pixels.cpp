/*
 * Holds an image in a Cairo surface of four bytes a pixel and gives it a new version each time
 * write access is requested. Reading flushes Cairo's pending drawing first, and both ways of
 * writing go through edit(). Since the version is taken before the writing, ask again for access
 * before a later round of changes.
 */
#include "platform/display/pixels.hpp"

#include <cairo.h>
#include <sys/mman.h>

#include <stdexcept>

namespace gelatrix {
namespace {

// A large image gets pages of its own, which go back to the system with it instead of leaving a hole in the heap.
cairo_surface_t* createSurface(int width, int height) {
    constexpr std::size_t LARGE = 128 << 10;
    // Only the address matters: it is the key under which Cairo stores the mapping.
    static constexpr cairo_user_data_key_t PAGES{};

    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    // MAP_FAILED also stands for "small enough for the heap", so a failed mapping takes the same
    // way out. 181 by 181 pixels need 131044 bytes and stay below the limit; 182 by 182 need
    // 132496 and are mapped.
    void* pages = bytes < LARGE
                      ? MAP_FAILED
                      : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);

    auto* mapped = new std::span(static_cast<unsigned char*>(pages), bytes);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(mapped->data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    // Cairo runs this when the surface is destroyed; the span carries the length that munmap
    // needs.
    cairo_surface_set_user_data(surface, &PAGES, mapped, [](void* data) {
        const std::unique_ptr<std::span<unsigned char>> owned(static_cast<std::span<unsigned char>*>(data));
        munmap(owned->data(), owned->size());
    });
    return surface;
}

}  // namespace

// Sides below 1 become 1, so an empty area still has a pixel. The area is initialised before the
// surface, whose size is read from it.
Pixels::Pixels(const Rect& area, double density)
    : area{area.x, area.y, std::max(area.width, 1.0), std::max(area.height, 1.0)},
      density(density),
      surface_(createSurface(width(), height())) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::length_error("image too large");
    edit();
}

Pixels::~Pixels() {
    cairo_surface_destroy(surface_);
}

std::span<const std::uint32_t> Pixels::data() const {
    cairo_surface_flush(surface_);
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_)),
            static_cast<std::size_t>(width()) * height()};
}

std::span<std::uint32_t> Pixels::edit() {
    // One counter serves all images, so no two share a version.
    static std::uint64_t lastVersion = 0;
    version_ = ++lastVersion;
    const auto pixels = data();
    cairo_surface_mark_dirty(surface_);
    return {const_cast<std::uint32_t*>(pixels.data()), pixels.size()};
}

CairoContext Pixels::paint() {
    edit();
    CairoContext context{cairo_create(surface_), cairo_destroy};
    // Lets callers draw in the image's own coordinates: with area.x at -5, x -5 lands in column 0.
    cairo_translate(context.get(), -area.x, -area.y);
    return context;
}

}  // namespace gelatrix
