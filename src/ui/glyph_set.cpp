/*
 * Measures the named children of an art clip once, then finds them by character. The table points
 * into the clip that `assets` holds, so a Glyph is good only as long as its set.
 */
#include "ui/glyph_set.hpp"

namespace gelatrix {
namespace {

// Any other character is its own glyph name.
constexpr std::pair<std::string_view, std::string_view> GLYPH_NAMES[] = {
    {" ", "SPACE"},         {".", "STOP"},         {"?", "QUESTION"}, {",", "COMMA"},     {"!", "EXCLAMATION"},
    {"\\", "BACKSLASH"},    {"/", "FORWARDSLASH"}, {"=", "EQUALS"},   {"+", "PLUS"},      {"(", "LEFT_BRACKET"},
    {")", "RIGHT_BRACKET"}, {"-", "HYPHEN"},       {"\"", "QUOTES"},  {":", "COLON"},     {"£", "POUND"},
    {"_", "UNDERSCORE"},    {"'", "APOSTROPHE"},   {"@", "AT"},       {"&", "AMPERSAND"}, {"$", "DOLLAR"},
    {"*", "ASTERISK"},      {";", "SEMICOLON"},    {"%", "PERCENT"},  {"~", "TILDE"},     {"{", "LEFT_BRACE"},
    {"}", "RIGHT_BRACE"},
};

}  // namespace

GlyphSet::GlyphSet(ArtLibrary& library, const std::string& setId) : assets(library.make(setId + "_Assets")) {
    constexpr std::string_view DIGIT_PREFIX = "NUMBER_";

    for (const auto& child : assets->children()) {
        Glyph glyph{child.get(), std::ceil(child->bounds().width), 0};
        // A child clip that is not a picture marks where the next glyph should start. With a width
        // of 10.3, rounded up to 11, and a marker at 9, the kerning is -2. Without a marker it
        // stays 0.
        for (const auto& part : child->asClip()->children()) {
            const bool isMarker = part->asClip() && !part->asClip()->isPicture();
            if (isMarker) glyph.kerning = part->x - glyph.width;
        }
        // "NUMBER_7" is stored as "7", so digits need no entry in GLYPH_NAMES.
        glyphs.emplace(child->name.substr(child->name.starts_with(DIGIT_PREFIX) ? DIGIT_PREFIX.size() : 0), glyph);
    }
}

const Glyph* GlyphSet::find(std::string_view character) const {
    // Runs on after a match, but a name such as "STOP" equals no later key, so a character is
    // renamed once at most.
    for (const auto& [named, name] : GLYPH_NAMES) {
        if (character == named) character = name;
    }
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

}  // namespace gelatrix
