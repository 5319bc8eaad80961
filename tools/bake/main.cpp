// gelatrix-bake PACK FILE...: bakes SVG parts and timelines into the pack that the game embeds. See docs/art.md.

#include <atomic>
#include <fstream>
#include <future>

#include "parts.hpp"
#include "platform/display/archive.hpp"
#include "raster.hpp"
#include "timelines.hpp"

using namespace gelatrix;
using namespace gelatrix::bake;

namespace {

// A symbol with its rasters, and their pixels in the same order.
struct Baked {
    Symbol symbol;
    std::vector<std::string> pixels;
};

// `pixels` grows in step with `symbol.rasters`, the plain raster first. An entry without a drawing
// keeps its symbol and gets no raster.
Baked bakeEntry(const Catalogue::Entry& entry, const Rasteriser& rasteriser) {
    constexpr double MOST_ZOOM = 8;
    constexpr double LONGEST_ZOOMED_SIDE = 700;

    Baked baked{entry.symbol};
    if (!entry.drawing) return baked;
    const auto addRaster = [&](double zoom) {
        PackedRaster raster = rasteriser.rasterise(*entry.drawing, zoom, entry.where);
        baked.symbol.rasters.push_back({zoom, raster.area});
        baked.pixels.push_back(std::move(raster.compressedPixels));
    };

    addRaster(1);
    // The raster's area is in pixels, so dividing by the density brings it back to the drawing's
    // units.
    const Rect bounds = baked.symbol.bounds = Matrix::scaling(1 / PIXEL_DENSITY) * baked.symbol.rasters[0].area;
    // A 200 by 100 part that asks for a zoom of 6 gets 700 / 200 = 3.5.
    const double zoom = std::min({entry.zoom, MOST_ZOOM, LONGEST_ZOOMED_SIDE / std::max(bounds.width, bounds.height)});
    // Rounds up to the next half, but lets an excess of up to 0.05 go: 2.3 becomes 2.5, while 2.04
    // gives ceil(3.98) / 2 = 2.
    if (zoom > TOLERABLE_ZOOM) addRaster(std::ceil(zoom * 2 - 0.1) / 2);
    return baked;
}

std::vector<Baked> bakeAll(const Catalogue& catalogue, const Rasteriser& rasteriser) {
    // Sized before the workers start, so that they write to separate elements without a lock and
    // the result keeps the catalogue's order, whoever finishes first.
    std::vector<Baked> baked(catalogue.entries.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t id = next++; id < baked.size(); id = next++)
            baked[id] = bakeEntry(catalogue.entries[id], rasteriser);
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Passes on an exception from a worker. Destroying the remaining futures then waits for the
    // others, which still use the locals above.
    for (auto& worker : workers) worker.get();
    return baked;
}

// Offsets count from the end of the index, because its length is not known until the blobs are
// stored.
std::string pack(std::vector<Baked>&& all) {
    std::string blobs;
    const auto store = [&](const std::string& packed, std::size_t size) {
        const Blob blob{static_cast<std::uint32_t>(blobs.size()), static_cast<std::uint32_t>(packed.size()),
                        static_cast<std::uint32_t>(size)};
        blobs += packed;
        return blob;
    };

    std::vector<PackEntry> index;
    for (auto& [symbol, pixels] : all) {
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            Raster& raster = symbol.rasters[i];
            // Must be set before the symbol is written below, so that the written symbol says
            // where its pixels are.
            raster.pixels = store(pixels[i], static_cast<std::size_t>(raster.area.width * raster.area.height) * 4);
        }
        ArchiveWriter writer;
        writer(symbol);
        index.push_back({symbol.name, store(compress(writer.bytes), writer.bytes.size())});
    }
    ArchiveWriter writer;
    writer(index);
    return writer.bytes + blobs;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: gelatrix-bake PACK FILE...");
    const std::string output = argv[1];

    Catalogue catalogue;
    std::vector<std::string> timelineFiles;
    for (const std::string& file : std::vector<std::string>(argv + 2, argv + argc)) {
        if (file.ends_with(".svg")) readParts(file, catalogue);
        else timelineFiles.push_back(file);
    }
    // Timelines wait until the SVG files are read, wherever the two kinds stand on the command
    // line.
    compileTimelines(readOutlines(timelineFiles), catalogue);
    catalogue.settleZooms();

    const std::string bytes = pack(bakeAll(catalogue, Rasteriser(output + ".cache")));
    // Flushing inside the condition brings a failed write to light here; the destructor would
    // swallow it.
    if (!(std::ofstream(output, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + output);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
