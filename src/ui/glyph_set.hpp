#pragma once

#include "platform/display/art_library.hpp"

namespace gelatrix {

struct Glyph {
    const DisplayObject* art;
    double width;
    double kerning;  // added before a glyph that follows directly
};

// The letters of one colour, from the art class `<set id>_Assets`, which has a named child for each.
class GlyphSet {
public:
    GlyphSet(ArtLibrary& library, const std::string& setId);

    // None for a character that the set lacks.
    const Glyph* find(std::string_view character) const;

private:
    std::shared_ptr<Clip> assets;
    std::map<std::string, Glyph, std::less<>> glyphs;
};

// Builds each set on first use, for all text boxes to share.
class GlyphSets {
public:
    const GlyphSet& get(ArtLibrary& library, const std::string& setId) {
        return sets.try_emplace(setId, library, setId).first->second;
    }

private:
    std::map<std::string, GlyphSet> sets;
};

}  // namespace gelatrix
