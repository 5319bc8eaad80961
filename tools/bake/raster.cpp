/*
 * Turns SVG drawings into zstd-compressed ARGB pixels and keeps the results on disk for later
 * calls. A request looks in the cache first; on a miss the drawing is wrapped in a document that
 * librsvg can load, measured if it has no bounds, painted through cairo and packed. Areas are in
 * device pixels throughout, and the one stored with the pixels is relative to the drawing's
 * origin.
 */
#include "raster.hpp"

#include <librsvg/rsvg.h>
#include <zstd.h>

#include <fstream>
#include <memory>

#include "platform/display/archive.hpp"

namespace gelatrix::bake {
namespace {

constexpr double LONGEST_SIDE = 4096;

using Document = std::unique_ptr<RsvgHandle, void (*)(void*)>;

// A document that shows `area`, which is in device pixels.
Document open(const Drawing& drawing, const Rect& area, double density, const Where& where) {
    // The scale is innermost, so it applies before the shift that brings the corner of `area` to
    // pixel 0,0. With density 2 and area.x = -10, a point at x = 3 lands on 3 * 2 + 10 = 16.
    const std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='{}' height='{}'>"
        "<g transform='translate({} {}) scale({})'>{}</g></svg>",
        area.width, area.height, -area.x, -area.y, density, drawing.svg);
    GError* error = nullptr;
    Document document{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref};
    if (!document) throw ArtError(where, error->message);
    return document;
}

Rect inkedArea(const Drawing& drawing, double density, const Where& where) {
    const RsvgRectangle viewport{0, 0, 64, 64};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(open(drawing, {0, 0, 64, 64}, density, where).get(), nullptr, &viewport, &ink,
                                       nullptr, nullptr);
    // Round caps and blurs reach a little beyond what librsvg measures.
    return Rect{ink.x, ink.y, ink.width, ink.height}.grown(8 * density).roundedOut();
}

PackedRaster render(const Drawing& drawing, double density, const Where& where) {
    // Rounding outwards keeps the partly covered pixels at the edges, and makes the casts to int
    // below exact.
    const Rect area =
        drawing.bounds ? (Matrix::scaling(density) * *drawing.bounds).roundedOut() : inkedArea(drawing, density, where);
    // Must come before the buffer is made: with both sides at the limit it already takes 4096 *
    // 4096 * 4 bytes, 64 MiB.
    if (std::max(area.width, area.height) > LONGEST_SIDE) throw ArtError(where, "this picture is too large");
    const auto width = static_cast<int>(area.width);
    const auto height = static_cast<int>(area.height);

    // The vector starts zeroed, which is fully transparent; cairo does not clear memory that it is
    // handed.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, area.width, area.height};
    rsvg_handle_render_document(open(drawing, area, density, where).get(), cairo, &viewport, nullptr);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    // Given bounds are kept whole, transparent margins included. Otherwise `kept` grows around
    // each pixel whose alpha, the top byte, is above 2 of 255, which cuts off the margin that
    // inkedArea() added.
    Rect kept = drawing.bounds ? Rect{0, 0, area.width, area.height} : Rect{};
    for (int y = 0; y < height && !drawing.bounds; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] >> 24 > 2)
                kept = kept.united({static_cast<double>(x), static_cast<double>(y), 1, 1});
        }
    }
    if (kept.empty()) throw ArtError(where, "this picture draws nothing");

    std::string bytes;
    for (auto y = static_cast<int>(kept.y); y < kept.bottom(); ++y) {
        bytes.append(reinterpret_cast<const char*>(&pixels[y * width + static_cast<int>(kept.x)]),
                     static_cast<std::size_t>(kept.width) * 4);
    }
    // `kept` counts from the corner of the surface; adding the corner of `area` makes it relative
    // to the drawing's origin again.
    return {Matrix::translation(area.topLeft()) * kept, compress(bytes)};
}

}  // namespace

std::string compress(std::string_view bytes) {
    constexpr int LEVEL = 9;
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), LEVEL));
    return packed;
}

Rasteriser::Rasteriser(std::filesystem::path cacheFolder) : cacheFolder(std::move(cacheFolder)) {
    std::filesystem::create_directories(this->cacheFolder);
}

PackedRaster Rasteriser::rasterise(const Drawing& drawing, double zoom, const Where& where) const {
    // The baker's own date is part of the key, so that a new baker trusts nothing that an old one made.
    static const auto bakerDate = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count();
    const auto cached =
        cacheFolder /
        fmt::format("{:016x}", std::hash<std::string>{}(fmt::format("{} {} {}", bakerDate, zoom, drawing.svg)));

    PackedRaster raster;
    if (std::filesystem::exists(cached)) {
        ArchiveReader{readFile(cached)}(raster);
        return raster;
    }
    raster = render(drawing, zoom * PIXEL_DENSITY, where);
    ArchiveWriter writer;
    writer(raster);
    // A file under the final name is taken as complete by the exists() check above, so the bytes
    // go to another name first and are renamed only after the flush succeeded. If writing fails,
    // the raster is still returned, just not cached.
    const std::string partial = cached.string() + ".partial";
    if (std::ofstream(partial, std::ios::binary) << writer.bytes << std::flush)
        std::filesystem::rename(partial, cached);
    return raster;
}

}  // namespace gelatrix::bake
