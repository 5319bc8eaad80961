/*
 * Turns a text into lines of placed glyphs and paints them masked to the box. The layout is lazy:
 * a change of text, scale or glyph set clears `laidOut`, and `lines` rebuilds it when painting or
 * measuring next asks. Any new code that alters one of these must clear it too. `fitText` measures
 * with the same layout that is painted, first shrinking the text and then cutting it.
 */
#include "ui/text_box.hpp"

#include <algorithm>
#include <ranges>

#include "util/text.hpp"

namespace gelatrix {
namespace {

// Takes one UTF-8 character off the front of a text, in upper case.
std::string takeCharacter(std::string_view& text) {
    // Starts at 1 so that even a stray continuation byte is taken and the caller's loop moves on.
    // The text must not be empty.
    std::size_t size = 1;
    while (size < text.size() && !beginsCharacter(text[size])) ++size;
    std::string character = upperCased(text.substr(0, size));
    text.remove_prefix(size);
    return character;
}

// Sets the glyphs of a text word by word. A word wider than the box gets a line of its own.
std::vector<TextBox::Line> layOut(std::string_view text, const GlyphSet& glyphs, const TextBox::Format& format) {
    // There is one line even for an empty text. `lines` depends on this, since it reads an empty
    // vector as not laid out, and so does the maximum in fitText.
    std::vector<TextBox::Line> lines(1);
    TextBox::Line word;
    double space = 0;  // between the line so far and the word

    const auto finishWord = [&] {
        if (word.glyphs.empty()) return;
        // In a box 100 wide, a line of 60, a space of 8 and a word of 40 make 108, so the word
        // wraps and the space is dropped. A line without glyphs never wraps, which keeps a too
        // wide word from leaving an empty line above it.
        if (format.wordWrap && !lines.back().glyphs.empty() && lines.back().width + space + word.width > format.width) {
            lines.emplace_back();
            space = 0;
        }
        TextBox::Line& line = lines.back();
        line.width += std::exchange(space, 0);
        for (const auto& [glyph, x] : word.glyphs) line.glyphs.emplace_back(glyph, line.width + x);
        // Empties the word for the next one, so it must follow the loop that copies its glyphs.
        line.width += std::exchange(word, {}).width;
    };
    const auto finishLine = [&] {
        finishWord();
        lines.back().width += std::exchange(space, 0);
    };

    while (!text.empty()) {
        const std::string character = takeCharacter(text);
        if (character == "|" || character == "\n" || character == "\r") {
            finishLine();
            lines.emplace_back();
        } else if (const Glyph* glyph = glyphs.find(character)) {
            // Tracking and kerning go only between two glyphs of a word. At scale 2, with widths
            // of 10, tracking 1 and kerning -2, the second glyph starts at 18 and the word is 38
            // wide.
            if (!word.glyphs.empty())
                word.width += (format.tracking + word.glyphs.back().first->kerning) * format.scale;
            word.glyphs.emplace_back(glyph, word.width);
            word.width += glyph->width * format.scale;
        } else {
            // Any character without a glyph in the set, not just a blank, ends the word and counts
            // as white space.
            finishWord();
            space += format.whitespaceWidth * format.scale;
        }
    }
    finishLine();
    return lines;
}

// Takes an int because the art gives the style as a number; an unknown one falls back to white.
std::string setIdOf(int style) {
    return style == GelatrixTextBox::RED      ? "GelatrixRed"
           : style == GelatrixTextBox::YELLOW ? "GelatrixYellow"
                                              : "GelatrixWhite";
}

// Defaults build on each other: size 3 alone gives a line spacing of 36 and a box one line high.
TextBox::Format placedFormat(const Art& art) {
    constexpr double LINE_HEIGHT = 12;  // of the glyph art
    const double scale = art.number("size", 2);
    const double lineSpacing = art.number("lineSpacing", LINE_HEIGHT * scale);
    return {.width = art.number("width", 100),
            .height = art.number("height", lineSpacing),
            .align = parseAlign(art.text("align")),
            .alignVert = parseAlign(art.text("alignVert")),
            .tracking = art.number("tracking"),
            .lineSpacing = lineSpacing,
            .scale = scale,
            .whitespaceWidth = art.number("space", 8),
            .wordWrap = art.number("wordWrap") != 0,
            .color = art.color("color", 0xFFFFFF)};
}

}  // namespace

void TextBox::setText(std::string text) {
    // Comes before the comparison, because an earlier fitText may have shrunk the very same text.
    resize(1);
    if (text == text_) return;
    text_ = std::move(text);
    laidOut.clear();
}

void TextBox::fitText(std::string text, double smallest) {
    constexpr double SLACK = 1e-6;  // of rounding, when the text is made exactly as wide as the box
    const auto widest = [&] { return std::ranges::max(lines() | std::views::transform(&Line::width)); };
    setText(std::move(text));
    // Every width of the layout grows with the scale, so one step makes the text as wide as the box.
    if (const double width = widest(); width > format.width) resize(std::max(format.width / width, smallest));
    // In a box 100 wide, a text of 125 shrinks to 0.8 and is done here. With `smallest` at 0.9 it
    // is still 112.5 wide and goes on to be cut.
    if (widest() <= format.width + SLACK) return;

    std::string kept = text_;
    // Each pass drops one whole UTF-8 character and any blanks before it: "AB CD" becomes "AB
    // C...", then "AB...". If nothing is left to drop, "..." stays, however narrow the box.
    while (!kept.empty() && widest() > format.width + SLACK) {
        while (!kept.empty() && !beginsCharacter(kept.back())) kept.pop_back();
        if (!kept.empty()) kept.pop_back();
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        text_ = kept + "...";
        laidOut.clear();
    }
}

void TextBox::resize(double factor) {
    if (format.scale == placed.scale * factor) return;
    // Scales from the placed size, not the current one, so repeated calls do not add up.
    format.scale = placed.scale * factor;
    format.lineSpacing = placed.lineSpacing * factor;
    laidOut.clear();
}

void TextBox::setGlyphs(const GlyphSet& set) {
    // Only the address is kept, so the set must outlive the box.
    glyphs = &set;
    laidOut.clear();
}

const std::vector<TextBox::Line>& TextBox::lines() const {
    if (laidOut.empty()) laidOut = layOut(text_, *glyphs, format);
    return laidOut;
}

void TextBox::paint(const Painter& painter) const {
    const Painter inBox = painter.masked(bounds()).colored(ColorTransform::multiply(format.color), 1);
    double top =
        alignedStart(format.alignVert, format.height, format.lineSpacing * static_cast<double>(lines().size()));
    for (const Line& line : lines()) {
        const double left = alignedStart(format.align, format.width, line.width);
        for (const auto& [glyph, x] : line.glyphs)
            glyph->art->paint(inBox.transformed({format.scale, 0, 0, format.scale, left + x, top}));
        top += format.lineSpacing;
    }
}

GelatrixTextBox::GelatrixTextBox(const Art& art, GlyphSets& sets)
    : TextBox(sets.get(art.library, setIdOf(static_cast<int>(art.number("style")))), placedFormat(art)),
      library(art.library),
      sets(sets) {
    setText(art.text("text"));
}

// Text and scale stay as they are; only the glyphs are laid out anew.
void GelatrixTextBox::setStyle(Style style) {
    setGlyphs(sets.get(library, setIdOf(style)));
}

}  // namespace gelatrix
