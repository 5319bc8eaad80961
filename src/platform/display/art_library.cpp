/*
 * Turns a pack into display objects. The constructor reads only the index; a symbol is unpacked
 * when first asked for and then kept, while decoded pictures go through a cache. An instance comes
 * from the factory bound to its class, or is a plain clip, and a clip places its own children
 * through the same path. Every unpacking shares one zstd context.
 */
#include "platform/display/art_library.hpp"

#include <fmt/core.h>
#include <zstd.h>

#include <stdexcept>

#include "platform/display/archive.hpp"
#include "platform/display/fill.hpp"
#include "platform/display/text_field.hpp"

namespace gelatrix {

ArtLibrary::ArtLibrary(std::string_view pack) : decompressor(ZSTD_createDCtx(), ZSTD_freeDCtx) {
    ArchiveReader reader{pack};
    reader(entries);
    // Whatever follows the index is the packed data, from which blob offsets count.
    blobs = reader.rest;
    symbols.resize(entries.size());
    for (std::uint32_t id = 0; id < entries.size(); ++id) {
        // The keys are views of the names in `entries`, so that list must not change afterwards.
        // Symbols without a name can only be reached by id.
        if (!entries[id].name.empty()) ids.emplace(entries[id].name, id);
    }
    bind<Fill>("fill");
    bind<TextField>("text");
}

std::vector<std::string_view> ArtLibrary::classNames() const {
    std::vector<std::string_view> names;
    for (const PackEntry& entry : entries) {
        if (!entry.name.empty()) names.push_back(entry.name);
    }
    return names;
}

Art ArtLibrary::art(std::string_view className) {
    const auto found = ids.find(className);
    if (found == ids.end()) throw std::logic_error(fmt::format("there is no art class \"{}\"", className));
    return {*this, symbol(found->second)};
}

std::shared_ptr<DisplayObject> ArtLibrary::create(std::string_view className) {
    auto object = instantiate(art(className));
    // Scripts wait until the object is complete and owned, so they reach the overrides of a
    // derived class.
    if (Clip* clip = object->asClip()) clip->runScripts();
    return object;
}

const Symbol& ArtLibrary::symbol(std::uint32_t id) {
    if (!symbols[id]) {
        std::string bytes(entries[id].symbol.size, '\0');
        unpack(entries[id].symbol, bytes.data());
        // Each symbol has its own allocation and is never replaced, so references to it last as
        // long as the library.
        symbols[id] = std::make_unique<Symbol>();
        ArchiveReader{bytes}(*symbols[id]);
    }
    return *symbols[id];
}

std::shared_ptr<DisplayObject> ArtLibrary::instantiate(const Layer& placement) {
    return instantiate(Art{*this, symbol(placement.symbol), &placement});
}

std::shared_ptr<DisplayObject> ArtLibrary::instantiate(const Art& art) const {
    // A factory for the class itself goes before one for the behaviour it declares.
    for (const std::string* className : {&art.symbol.name, &art.symbol.behaviour}) {
        if (className->empty()) continue;
        if (const auto found = factories.find(*className); found != factories.end()) return found->second(art);
    }
    return std::make_shared<Clip>(art);
}

const Raster& ArtLibrary::rasterFor(const Symbol& picture, double zoom) {
    // Takes the first raster that is good enough for the zoom, or else the last, so they must be
    // ordered from the smallest zoom up.
    const Raster* raster = &picture.rasters.front();
    while (raster != &picture.rasters.back() && zoom > raster->zoom * TOLERABLE_ZOOM) ++raster;
    return *raster;
}

SharedPixels ArtLibrary::pixels(const Symbol& picture, double zoom) {
    const Raster* raster = &rasterFor(picture, zoom);
    // The raster's address is the key, which works because symbols stay where they are.
    if (auto kept = pictures.find(raster)) return kept;

    auto decoded = std::make_shared<Pixels>(raster->area, raster->zoom * PIXEL_DENSITY);
    unpack(raster->pixels, decoded->edit().data());
    return pictures.keep(raster, std::move(decoded));
}

std::optional<Surface> ArtLibrary::unpacked(const Symbol& picture, double scale) const {
    if (!picture.isPicture()) return {};
    const Raster& raster = rasterFor(picture, scale);
    const Rect size{0, 0, scale * picture.bounds.width, scale * picture.bounds.height};
    // Where drawing the picture there would put the raster's pixels, as the renderer rounds it.
    const Point corner = Matrix::scaling(-PIXEL_DENSITY * scale) * picture.bounds.topLeft();
    const Rect placed = Matrix::translation({std::floor(corner.x + 0.5), std::floor(corner.y + 0.5)}) * raster.area;
    // The bytes are unpacked without any conversion, so both the zoom and the pixel area must
    // match exactly. A raster of zoom 1 can't serve a scale of 2, for example.
    if (raster.zoom != scale || placed != (Matrix::scaling(PIXEL_DENSITY) * size).roundedOut()) return {};
    Surface result(size);
    unpack(raster.pixels, result.pixels_->edit().data());
    return result;
}

void ArtLibrary::unpack(const Blob& blob, void* into) const {
    // `into` needs room for `blob.size` bytes. The context is shared, so two calls must not run at
    // the same time.
    ZSTD_decompressDCtx(decompressor.get(), into, blob.size, blobs.data() + blob.offset, blob.packedSize);
}

}  // namespace gelatrix
