#pragma once

#include "platform/display/art.hpp"
#include "platform/display/display_object.hpp"

namespace gelatrix {

// An upright rectangle of one colour, at any size for no memory.
class Fill final : public DisplayObject {
public:
    Fill(const Rect& area, Color color) : area(area), color(color) {}
    explicit Fill(const Art& art) : Fill({0, 0, art.number("width"), art.number("height")}, art.color("color", 0)) {}

    Rect area;
    Color color;

    Rect bounds() const override { return area; }
    void paint(const Painter& painter) const override { painter.fill(area, color); }
};

}  // namespace gelatrix
