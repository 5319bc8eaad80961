#pragma once

#include "platform/display/align.hpp"
#include "platform/display/art.hpp"
#include "platform/display/display_object.hpp"
#include "platform/display/surface.hpp"

namespace gelatrix {

struct TextSpan {
    std::string text;            // plain UTF-8; a new line starts at '\n'
    std::optional<Color> color;  // the field's own if none

    bool operator==(const TextSpan&) const = default;
};

// Text in the game's typeface, centred vertically in a box at the origin, and made smaller if it would not fit.
class TextField final : public DisplayObject {
public:
    struct Style {
        double width = 100;
        double height = 20;
        double size = 14;
        Align align = Align::Left;
        Color color = 0xFFFFFF;
        Color outline = 0;
        double outlineWidth = 0;
    };

    explicit TextField(const Style& style) : style_(style) {}
    explicit TextField(const Art& art);

    const Style& style() const { return style_; }
    void setStyle(const Style& style);

    std::string text() const;
    const std::vector<TextSpan>& spans() const { return spans_; }
    void setText(std::string text) { setSpans({{std::move(text)}}); }
    void setSpans(std::vector<TextSpan> spans);

    Rect bounds() const override { return {0, 0, style_.width, style_.height}; }
    void paint(const Painter& painter) const override;

private:
    Surface lettering(double zoom) const;

    Style style_;
    std::vector<TextSpan> spans_;
    mutable std::optional<Surface> lettered;
    mutable double letteredZoom = 1;
};

}  // namespace gelatrix
