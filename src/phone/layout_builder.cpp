/*
 * Turns a sheet of art into a layout document: each frame becomes a page, and each named child on
 * it an element with a text or images. Positions and sizes are written as fractions of the screen.
 * The last element and resource numbers and the map from class to resource live in the builder,
 * and a new document does not reset them.
 */
#include "phone/layout_builder.hpp"

#include "platform/display/text_field.hpp"
#include "util/base64.hpp"

namespace gelatrix {
namespace {

using Type = LayoutElement::Type;

constexpr struct {
    std::string_view asset;
    std::string_view artClass;
} DPAD_LOOKS[] = {
    {"left_up", "PadBtnUpLtDown"}, {"left", "PadBtnLtDown"},         {"left_down", "PadBtnDnLtDown"},
    {"up", "PadBtnUpDown"},        {"down", "PadBtnDnDown"},         {"right_up", "PadBtnUpRtDown"},
    {"right", "PadBtnRtDown"},     {"right_down", "PadBtnDnRtDown"}, {"inactive", "PadImage"},
};

// What would run off the far edge of the screen spans it instead.
Rect constrained(Rect rect, LayoutSize size) {
    rect.x = std::max(0.0, rect.x);
    rect.y = std::max(0.0, rect.y);
    // On a screen 320 wide, x 300 with width 50 ends at 350, so the result has x 0 and width 320.
    if (rect.right() > size.width) rect = {0, rect.y, static_cast<double>(size.width), rect.height};
    if (rect.bottom() > size.height) rect = {rect.x, 0, rect.width, static_cast<double>(size.height)};
    return rect;
}

Rect asFractions(const Rect& rect, LayoutSize size) {
    return {rect.x / size.width, rect.y / size.height, rect.width / size.width, rect.height / size.height};
}

// Its content, unscaled and from its own origin, in an image of the size at which it is displayed.
std::string encode(const Clip& clip) {
    // At least 1 by 1, so that a clip without extent still gives an image.
    Surface surface({0, 0, std::max(1.0, clip.width()), std::max(1.0, clip.height())});
    surface.paint([&](const Painter& painter) { clip.paint(painter); });
    return base64(surface.encodePng(1));
}

void describeText(LayoutElement& element, const TextField& field, LayoutSize size) {
    element.type = Type::Text;
    element.text = field.text();
    const auto lines = 1 + std::ranges::count(element.text, '\n');
    // Two lines of size 24 on a screen 480 high give 2 * 24 / 480 = 0.1.
    element.textSize = static_cast<double>(lines) * field.style().size / size.height;
    element.color = field.style().color;
}

}  // namespace

LayoutDocument LayoutBuilder::build(Clip& sheet, LayoutSize size) {
    LayoutDocument document{size};
    for (int page = 1; page <= sheet.totalFrames(); ++page) {
        // The children belong to the current frame, so each frame must be shown before it is read;
        // the sheet is left on its last.
        sheet.gotoAndStop(page);
        for (const auto& child : sheet.children()) {
            const bool named = !child->name.empty() && child->name.find("instance") == std::string::npos;
            if (named) addChild(document, *child, page);
        }
    }
    return document;
}

void LayoutBuilder::addChild(LayoutDocument& document, DisplayObject& child, int page) {
    LayoutElement element{.id = ++lastElementId, .name = child.name, .page = page};
    if (const auto* field = dynamic_cast<const TextField*>(&child)) {
        describeText(element, *field, document.size);
    } else if (const Clip* clip = child.asClip()) {
        element.assets.push_back({"up", resourceFor(document, *clip)});
        // A clip becomes a button only if the art has a class of its name with "Down" added.
        if (const std::string pressedLook = clip->className() + "Down"; art.has(pressedLook)) {
            element.type = Type::Button;
            element.assets.push_back({"down", resourceFor(document, *art.make(pressedLook))});
        }
    }

    const Rect rect{child.x, child.y, child.width(), child.height()};
    // A button keeps its own rectangle even past an edge; other elements are constrained.
    element.rect = asFractions(element.type == Type::Button ? rect : constrained(rect, document.size), document.size);
    document.elements.push_back(std::move(element));
}

int LayoutBuilder::resourceFor(LayoutDocument& document, const Clip& clip) {
    const auto [known, isNew] = resourceOfClass.try_emplace(clip.className());
    if (isNew) known->second = ++lastResourceId;
    // Clips of one class share a number, and the image is written for the first alone unless
    // re-encoding is on.
    if (isNew || reEncoding) document.resources.push_back({known->second, encode(clip)});
    return known->second;
}

// The rectangles are taken unchanged, so they must already be fractions.
void LayoutBuilder::addDpad(LayoutDocument& document, const Rect& rect, const std::optional<Rect>& hitRect) {
    LayoutElement dpad{.id = ++lastElementId, .type = Type::Dpad, .name = "dpad", .rect = rect, .hitRect = hitRect};
    for (const auto& [asset, artClass] : DPAD_LOOKS) {
        document.resources.push_back({++lastResourceId, encode(*art.make(artClass))});
        dpad.assets.push_back({asset, lastResourceId});
    }
    document.elements.push_back(std::move(dpad));
}

}  // namespace gelatrix
