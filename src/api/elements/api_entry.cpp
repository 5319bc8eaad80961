/*
 * Gives the rows of the menu their common behaviour: a background that pales under the pointer, a
 * label with coloured parts, and an icon.
 */
#include "api/elements/api_entry.hpp"

#include "platform/display/text_field.hpp"
#include "util/text.hpp"

namespace gelatrix {

ApiEntry::ApiEntry(const Art& art, Brimora_API& menu, const Parameters& parameters)
    : Clip(art), menu(menu), parameters(parameters) {
    name = parameters.label;
    takesPointer = handCursor = true;
    pointerChildren = false;
}

void ApiEntry::onPointer(PointerEvent event) {
    constexpr double HOVER_ALPHA = 0.7;
    if (event == PointerEvent::Over) child<DisplayObject>("bg").alpha = HOVER_ALPHA;
    if (event == PointerEvent::Out) child<DisplayObject>("bg").alpha = 1;
}

void ApiEntry::showLabel(std::string_view markup) {
    std::vector<TextSpan> spans;
    while (!markup.empty()) {
        // "Reset (|R@#FF33CC|)" comes apart into "Reset (", "R" with the colour #FF33CC, and ")".
        // `takeUpTo` also shortens the view it is given, which is what ends the loop.
        std::string_view segment = takeUpTo('|', markup);
        const std::string_view text = takeUpTo('@', segment);
        spans.push_back({std::string(text), parseColor(takeUpTo('@', segment))});
    }
    child<TextField>("textLabel").setSpans(std::move(spans));
}

Clip& ApiEntry::showIcon(std::string_view icon) {
    Clip& holder = child("iconHolder");
    // A switch calls this at each change of state, so the former icon has to go first.
    holder.removeAllChildren();
    return holder.addChild(library().make(library().has(icon) ? icon : "defaultApiIcon"));
}

}  // namespace gelatrix
