/*
 * Turns a layout document into the XML text that phones read. One Writer serves one text: its
 * constructor writes the head and the resources, write() adds an element at a time, and finish()
 * closes the text and hands it over. Making a text changes the document, since it clears the
 * unwritten marks of the resources, and later page texts go by those marks.
 */
#include "phone/layout_document.hpp"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace gelatrix {
namespace {

using Type = LayoutElement::Type;

// The shortest decimal that reads back as the same number, and never one with an exponent.
std::string decimal(double number) {
    // The smallest doubles need the most room: 5e-324 in fixed form is "0." and 324 decimals, so
    // 326 characters, or 327 with a minus sign.
    constexpr int LONGEST = 330;
    char digits[LONGEST];
    return {digits, std::to_chars(digits, digits + LONGEST, number, std::chars_format::fixed).ptr};
}

std::string attributes(const Rect& rect) {
    return fmt::format(R"(top="{}" left="{}" width="{}" height="{}")", decimal(rect.y), decimal(rect.x),
                       decimal(rect.width), decimal(rect.height));
}

// Phones read this text to the letter, down to its line ends and uneven indents, so no XML library writes it.
class Writer {
public:
    Writer(LayoutDocument& document, bool withWrittenResources) {
        line(0, R"(<?xml version="1.0" encoding="utf-8"?>)");
        line(0,
             R"(<ZepApplicationScheme version="0.1" orientation="landscape" touchEnabled="no" width="{}" height="{}")"
             R"( sample="linear" accelerometerEnabled="no">)",
             document.size.width, document.size.height);
        line(0, "<Resources>");
        for (LayoutResource& resource : document.resources) {
            // The exchange stands first so that the mark is cleared for a whole text too. After
            // wholeText(), pageText() carries no resource until a new one is added to the
            // document.
            if (!std::exchange(resource.unwritten, false) && !withWrittenResources) continue;
            line(2, R"(<Resource id="{}" type="image">)", resource.id);
            line(3, "<data><![CDATA[{}]]></data>", resource.data);
            line(2, "</Resource>");
        }
        line(0, "</Resources>");
        line(0, "<Layout>");
    }

    void write(const LayoutElement& element, bool hidden) {
        startTag(element, hidden ? "yes" : "no");
        // The start tag of a text element closes itself, so no end tag may follow it.
        if (element.type == Type::Text) return;
        // A d-pad has its hit rectangle before the assets, a button after them.
        if (element.type == Type::Dpad) hitRect(element);
        for (const auto& [name, resourceRef] : element.assets)
            line(4, R"(<Asset name="{}" resourceRef="{}" />)", name, resourceRef);
        if (element.type == Type::Button) hitRect(element);
        line(2, "</DisplayObject>");
    }

    // Moves the text out, so the writer is spent afterwards. The last tag gets no line end.
    std::string finish() {
        line(0, "</Layout>");
        return std::move(text) + "</ZepApplicationScheme>";
    }

private:
    template <class... Values>
    void begin(int tabs, fmt::format_string<Values...> format, Values&&... values) {
        text.append(tabs, '\t');
        text += fmt::format(format, std::forward<Values>(values)...);
    }

    template <class... Values>
    void line(int tabs, fmt::format_string<Values...> format, Values&&... values) {
        begin(tabs, format, std::forward<Values>(values)...);
        text += "\r\n";
    }

    void startTag(const LayoutElement& element, std::string_view hidden) {
        const std::string place = attributes(element.rect);
        begin(2, R"(<DisplayObject id="{}" )", element.id);
        switch (element.type) {
            case Type::Image:
                return line(0, R"(name="{}" type="image" hidden="{}" {} functionHandler="up">)", element.name, hidden,
                            place);
            case Type::Button:
                return line(0, R"(type="button" hidden="{}" {} sample="linear" functionHandler="{}">)", hidden, place,
                            element.name);
            case Type::Dpad:
                // This calls begin() and not line(), so the d-pad's hit rectangle or first asset
                // follows on the same line, after its own tabs.
                return begin(0, R"(name="{}" type="dpad" hidden="{}" deadzone="{}" {}>)", element.name, hidden,
                             decimal(element.deadZone), place);
            case Type::Text:
                // The colour is padded to six hex digits: 0xFF is written as 0000ff.
                return line(0, R"(type="text" hidden="{}" {} text="{}" textSize="{}" color="{:06x}"/>)", hidden, place,
                            element.text, decimal(element.textSize), element.color);
        }
    }

    void hitRect(const LayoutElement& element) {
        if (!element.hitRect) return;
        line(3, "<HitRect {}>", attributes(*element.hitRect));
        line(3, "</HitRect>");
    }

    std::string text;
};

}  // namespace

// The pointer leads into the vector of elements, so use it before any are added or removed.
LayoutElement* LayoutDocument::find(std::string_view name) {
    const auto found = std::ranges::find(elements, name, &LayoutElement::name);
    return found == elements.end() ? nullptr : &*found;
}

std::optional<LayoutElement> LayoutDocument::remove(std::string_view name) {
    const auto found = std::ranges::find(elements, name, &LayoutElement::name);
    if (found == elements.end()) return {};
    // Moved out before the erase, which shifts the later elements over this place.
    LayoutElement removed = std::move(*found);
    elements.erase(found);
    return removed;
}

std::string LayoutDocument::wholeText() {
    Writer writer(*this, true);
    for (const LayoutElement& element : elements) writer.write(element, element.page != 1);
    return writer.finish();
}

std::string LayoutDocument::pageText(int page) {
    Writer writer(*this, false);
    for (const LayoutElement& element : elements) {
        // Written as showing, whatever the page number, whereas wholeText() hides all pages but
        // the first.
        if (element.page == page) writer.write(element, false);
    }
    return writer.finish();
}

}  // namespace gelatrix
