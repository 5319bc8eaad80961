#pragma once

#include "world/static_object.hpp"

namespace gelatrix {

// A section of tunnel: tall walls, and between them a roofed passage for walkers, though not for flyers.
class Tunnel final : public StaticObject {
public:
    struct Section;

    // The section of that art class, if there is one.
    static const Section* findSection(std::string_view className);

    Tunnel(const Art& art, Level& level, Cell cell, const Section& section);
};

}  // namespace gelatrix
