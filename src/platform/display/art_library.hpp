#pragma once

#include <unordered_map>

#include "platform/display/clip.hpp"
#include "platform/display/pixel_cache.hpp"
#include "platform/display/surface.hpp"

struct ZSTD_DCtx_s;

namespace gelatrix {

// The baked art, by class name. Each symbol and picture is decoded on first use.
class ArtLibrary {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>(const Art&)>;

    // `pack` is the baker's output, and must outlive the library.
    explicit ArtLibrary(std::string_view pack);

    bool has(std::string_view className) const { return ids.contains(className); }
    std::vector<std::string_view> classNames() const;
    // Throws if there is no such class.
    Art art(std::string_view className);

    // Gives an art class, and those that declare `is=` it, the behaviour T wherever a timeline places one or
    // `create` makes one. T is constructed from the art and `extras` (wrap references in std::ref).
    template <class T>
    void bind(std::string className, auto... extras) {
        factories[std::move(className)] = [=](const Art& art) { return std::make_shared<T>(art, extras...); };
    }

    // An instance with the behaviour bound to its class; a plain clip if there is none.
    std::shared_ptr<DisplayObject> create(std::string_view className);

    // A picture drawn `scale` times its size, with the top left corner of its bounds at the origin, on a surface of
    // the caller's own: unpacked straight into it if the picture has a raster for that size; empty if it has none.
    std::optional<Surface> unpacked(const Symbol& picture, double scale) const;

    // An instance as a T, which is constructed from the art and `arguments`.
    template <class T = Clip>
    std::shared_ptr<T> make(std::string_view className, auto&&... arguments) {
        auto clip = std::make_shared<T>(art(className), std::forward<decltype(arguments)>(arguments)...);
        static_cast<Clip&>(*clip).runScripts();
        return clip;
    }

private:
    friend class Clip;

    const Symbol& symbol(std::uint32_t id);
    std::shared_ptr<DisplayObject> instantiate(const Layer& placement);
    std::shared_ptr<DisplayObject> instantiate(const Art& art) const;
    static const Raster& rasterFor(const Symbol& picture, double zoom);
    SharedPixels pixels(const Symbol& picture, double zoom);
    void unpack(const Blob& blob, void* into) const;

    static constexpr std::size_t PICTURE_BUDGET = 16 << 20;

    std::string_view blobs;
    std::vector<PackEntry> entries;
    std::unordered_map<std::string_view, std::uint32_t> ids;
    std::vector<std::unique_ptr<Symbol>> symbols;
    std::unordered_map<std::string, Factory> factories;
    PixelCache<const Raster*> pictures{PICTURE_BUDGET};
    // One for all, since making one for each piece of art costs as much as unpacking a small one.
    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> decompressor;
};

}  // namespace gelatrix
