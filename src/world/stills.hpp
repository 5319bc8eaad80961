#pragma once

#include <unordered_map>

#include "platform/display/art_library.hpp"
#include "platform/display/surface.hpp"

namespace gelatrix {

// The still bitmaps that all objects of an art class share, each made when it is first drawn.
class Stills {
public:
    explicit Stills(ArtLibrary& art) : art(art) {}

    const Surface& look(const std::string& className, bool keyed);
    // At twice the size of its art, with its top left corner at the origin.
    const Surface& shadow(const Symbol& shadowArt);

private:
    ArtLibrary& art;
    std::unordered_map<std::string, Surface> looks;
    std::unordered_map<const Symbol*, Surface> shadows;
};

}  // namespace gelatrix
