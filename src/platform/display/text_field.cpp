/*
 * Letters the text into one bitmap and draws that until it no longer fits. Spans are cut into
 * lines of placed glyphs, the lines are measured and shrunk if they are too wide, and then they
 * are outlined and filled. Setters only drop the bitmap, so several changes between two paints
 * cost one lettering, made by the next paint that shows the field.
 */
#include "platform/display/text_field.hpp"

#include <cairo-ft.h>

#include "platform/embedded.hpp"

namespace gelatrix {
namespace {

// Cairo keeps fonts in caches of its own until the program ends, so the face stays as long.
cairo_font_face_t* typeface() {
    static FT_Library freetype = nullptr;
    static cairo_font_face_t* const face = [] {
        const std::string_view file = *embeddedFile("font.ttf");
        FT_Face loaded = nullptr;
        FT_Init_FreeType(&freetype);
        // FreeType reads from this memory for as long as the face lives and makes no copy, so the
        // embedded file must stay in place.
        FT_New_Memory_Face(freetype, reinterpret_cast<const FT_Byte*>(file.data()), static_cast<FT_Long>(file.size()),
                           0, &loaded);
        return cairo_ft_font_face_create_for_ft_face(loaded, FT_LOAD_NO_HINTING);
    }();
    return face;
}

struct Run {
    std::vector<cairo_glyph_t> glyphs;  // placed from the start of the line
    Color color;
};

struct Line {
    std::vector<Run> runs;
    double width = 0;
};

void append(Line& line, cairo_scaled_font_t* font, std::string_view text, Color color) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // Glyphs start where the line ends so far, so spans of different colours join up. The width
    // grows by the advance and not by the ink, which makes spaces count too.
    cairo_scaled_font_text_to_glyphs(font, line.width, 0, text.data(), static_cast<int>(text.size()), &glyphs, &count,
                                     nullptr, nullptr, nullptr);
    if (count > 0) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, glyphs, count, &extents);
        line.width += extents.x_advance;
        line.runs.push_back({{glyphs, glyphs + count}, color});
    }
    cairo_glyph_free(glyphs);
}

// Text may come from outside, and Cairo answers invalid UTF-8 by spoiling the font that every field shares.
std::string wellFormed(std::string_view text) {
    constexpr std::size_t LONGEST = 1000;
    std::string result(text.substr(0, LONGEST));
    // The probe below takes a C string, so a zero byte would hide all that follows it from the
    // check.
    std::ranges::replace(result, '\0', '?');
    // Naming a font is the one harmless way to ask Cairo whether it accepts a text.
    cairo_font_face_t* probe = cairo_toy_font_face_create(result.c_str(), {}, {});
    if (cairo_font_face_status(probe) != CAIRO_STATUS_SUCCESS) {
        std::ranges::replace_if(
            result, [](unsigned char c) { return c > 127; }, '?');
    }
    cairo_font_face_destroy(probe);
    return result;
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgb(cairo, channel(color, 0) / 255.0, channel(color, 1) / 255.0, channel(color, 2) / 255.0);
}

}  // namespace

TextField::TextField(const Art& art)
    : style_{art.number("width", 100),      art.number("height", 20),     art.number("size", 14),
             parseAlign(art.text("align")), art.color("color", 0xFFFFFF), art.color("outline", 0),
             art.number("outlineWidth")} {
    setText(art.text("text"));
}

void TextField::setStyle(const Style& style) {
    style_ = style;
    lettered.reset();
}

std::string TextField::text() const {
    std::string all;
    for (const TextSpan& span : spans_) all += span.text;
    return all;
}

void TextField::setSpans(std::vector<TextSpan> spans) {
    if (spans == spans_) return;
    spans_ = std::move(spans);
    lettered.reset();
}

void TextField::paint(const Painter& painter) const {
    if (!painter.shows(bounds())) return;
    if (!lettered || painter.zoom() > letteredZoom * TOLERABLE_ZOOM) {
        // A first paint at zoom 1.2 letters at 1; one at 1.5 letters at 2, which then serves up to
        // 2.6. Whole steps keep a slowly growing field from being lettered anew at every paint. A
        // smaller zoom keeps the sharper bitmap.
        letteredZoom = painter.zoom() > TOLERABLE_ZOOM ? std::ceil(painter.zoom()) : 1;
        lettered = lettering(letteredZoom);
    }
    painter.draw(*lettered);
}

Surface TextField::lettering(double zoom) const {
    constexpr double LINE_HEIGHT = 1.2;
    constexpr double BASELINE_BELOW_MIDDLE = 0.35;

    Surface surface(bounds().grown(style_.outlineWidth), zoom);
    const auto context = surface.pixels_->paint();
    cairo_t* cairo = context.get();
    cairo_scale(cairo, zoom * PIXEL_DENSITY, zoom * PIXEL_DENSITY);
    cairo_set_font_face(cairo, typeface());
    cairo_set_font_size(cairo, style_.size);

    std::vector<Line> lines(1);
    for (const TextSpan& span : spans_) {
        const std::string text = wellFormed(span.text);
        // The test includes the end of the text, so that "ab\n" yields "ab" and then an empty
        // line. Only a newline starts a line; the next span goes on where the last one stopped.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (start > 0) lines.emplace_back();
            append(lines.back(), cairo_get_scaled_font(cairo), std::string_view(text).substr(start, end - start),
                   span.color.value_or(style_.color));
            start = end + 1;
        }
    }

    const double widest = std::ranges::max(lines, {}, &Line::width).width;
    // A line of 125 in a field of 100 shrinks everything to 0.8. Below a tenth the text is not
    // shrunk further and runs over the width instead.
    const double fit = widest > style_.width ? std::max(style_.width / widest, 0.1) : 1;
    cairo_translate(cairo, 0, style_.height / 2);
    cairo_scale(cairo, fit, fit);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // Half of a stroke falls inside the glyph, where the fill covers it, so twice the width leaves
    // the wanted outline outside.
    cairo_set_line_width(cairo, 2 * style_.outlineWidth);

    // All outlines come before all fills, so that the outline of one glyph never covers its
    // neighbour.
    for (const bool outlining : {true, false}) {
        if (outlining && style_.outlineWidth <= 0) continue;
        double row = -(static_cast<double>(lines.size()) - 1) / 2;
        for (const Line& line : lines) {
            cairo_save(cairo);
            // The context is already scaled by `fit`, so the field's width is divided by it to
            // match the line's units. Rows lie evenly about the middle: two lines of size 20 have
            // rows -0.5 and 0.5, and baselines at -5 and 19.
            cairo_translate(cairo, alignedStart(style_.align, style_.width / fit, line.width),
                            (row++ * LINE_HEIGHT + BASELINE_BELOW_MIDDLE) * style_.size);
            for (const Run& run : line.runs) {
                cairo_glyph_path(cairo, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
                setColor(cairo, outlining ? style_.outline : run.color);
                outlining ? cairo_stroke(cairo) : cairo_fill(cairo);
            }
            cairo_restore(cairo);
        }
    }
    return surface;
}

}  // namespace gelatrix
