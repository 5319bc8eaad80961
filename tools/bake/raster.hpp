#pragma once

#include <filesystem>

#include "catalogue.hpp"

namespace gelatrix::bake {

std::string compress(std::string_view bytes);

struct PackedRaster {
    Rect area;
    std::string compressedPixels;

    void archive(auto& io) { io(area, compressedPixels); }
};

// Turns drawings into pixels, and keeps the results in a folder for the next build. Safe to share among threads.
class Rasteriser {
public:
    explicit Rasteriser(std::filesystem::path cacheFolder);

    PackedRaster rasterise(const Drawing& drawing, double zoom, const Where& where) const;

private:
    std::filesystem::path cacheFolder;
};

}  // namespace gelatrix::bake
