#pragma once

#include "platform/display/align.hpp"
#include "ui/glyph_set.hpp"

namespace gelatrix {

// Text in capitals, laid out from the glyphs of a set and clipped to a box at the origin. "|" breaks a line.
class TextBox : public DisplayObject {
public:
    struct Format {
        double width = 100;
        double height = 24;
        Align align = Align::Left;
        Align alignVert = Align::Top;
        double tracking = 0;
        double lineSpacing = 24;
        double scale = 1;
        double whitespaceWidth = 4;
        bool wordWrap = false;
        Color color = 0xFFFFFF;  // multiplies the glyphs
    };

    struct Line {
        std::vector<std::pair<const Glyph*, double>> glyphs;  // each with its distance from the line's start
        double width = 0;
    };

    TextBox(const GlyphSet& glyphs, const Format& format) : glyphs(&glyphs), placed(format), format(format) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Sets a text that must keep within the box's width. Too wide, it is drawn smaller, down to `smallest` times its
    // placed size; still too wide, it keeps the characters that fit with "..." after them. With `smallest` 0 it is
    // only ever drawn smaller, for a text such as a number that must not lose a character.
    void fitText(std::string text, double smallest = 0);

    const std::vector<Line>& lines() const;
    double scale() const { return format.scale; }

    Rect bounds() const override { return {0, 0, format.width, format.height}; }
    void paint(const Painter& painter) const override;

protected:
    void setGlyphs(const GlyphSet& set);

private:
    void resize(double factor);

    const GlyphSet* glyphs;
    const Format placed;
    Format format;  // the placed one, or smaller to fit a text
    std::string text_;
    mutable std::vector<Line> laidOut;  // empty until it is needed
};

// The game's text box, which screens place as the art class GelatrixFont.
class GelatrixTextBox final : public TextBox {
public:
    enum Style { WHITE, RED, YELLOW };

    GelatrixTextBox(const Art& art, GlyphSets& sets);

    void setStyle(Style style);

private:
    ArtLibrary& library;
    GlyphSets& sets;
};

}  // namespace gelatrix
