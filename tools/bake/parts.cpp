/*
 * Turns SVG sheets into drawings that stand on their own. A `Sheet` parses the text, notes the
 * top-level elements with ids as parts, rewrites the shapes marked for shading and indexes
 * elements by id. `drawing` then prints one part as text, together with the sheet's style and the
 * definitions that the part needs, directly or through others. `readParts` does this for a file
 * and fills the catalogue, while `inlineDrawing` wraps a loose fragment as a sheet with one part,
 * so that both go through the same steps.
 */
#include "parts.hpp"

#include <pugixml.hpp>
#include <sstream>

#include "expression.hpp"

namespace gelatrix::bake {
namespace {

using Node = pugi::xml_node;

std::string print(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

void setAttribute(Node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

// The nearest value of an attribute on a node or its ancestors.
pugi::xml_attribute inherited(Node node, const char* name) {
    while (node && !node.attribute(name)) node = node.parent();
    // With no match the loop ends on a null node, for which pugixml returns an empty attribute.
    return node.attribute(name);
}

std::vector<double> numbers(pugi::xml_attribute attribute, std::size_t count, const Where& where) {
    std::vector<double> values;
    for (const std::string& word : split(attribute.value(), ' ')) values.push_back(evaluate(word, where));
    if (values.size() != count) throw ArtError(where, fmt::format("{} takes {} numbers", attribute.name(), count));
    return values;
}

// A deeper, slightly cooler version of a colour.
std::string shadeOf(std::string fill, const Where& where) {
    if (fill.size() == 4) fill = {'#', fill[1], fill[1], fill[2], fill[2], fill[3], fill[3]};
    const auto color = parseColor(fill);
    if (!color) throw ArtError(where, "data-shade=\"auto\" needs a fill of the form #RRGGBB");
    constexpr double DEPTH[] = {0.87, 0.85, 0.91};
    // At least 1, so that black does not divide by zero.
    const double brightest = std::max({channel(*color, 0), channel(*color, 1), channel(*color, 2), 1});
    const auto shade = [&](int i) {
        // The brightest channel is merely scaled, while the power lowers weaker ones further and
        // so deepens the hue. White becomes #DED9E8.
        return std::lround(brightest * std::pow(channel(*color, i) / brightest, 1.35) * DEPTH[i]);
    };
    return fmt::format("#{:02X}{:02X}{:02X}", shade(0), shade(1), shade(2));
}

// Gives a shape its crescent: the shape in the shade colour, itself over that but moved up and left, then its outline.
void addShade(Node shape, const std::string& clipId, const Where& where) {
    std::string shade = shape.attribute("data-shade").value();
    if (shade == "auto") shade = shadeOf(inherited(shape, "fill").value(), where);
    const auto depthAttribute = inherited(shape, "data-shade-depth");
    const auto depth = depthAttribute ? numbers(depthAttribute, 2, where) : std::vector{2.5, 3.0};

    Node group = shape.parent().insert_child_before("g", shape);
    // What concerns the shape as a whole moves to the group. Left on the shape, it would be copied
    // below, repeating the id and applying the transform and opacity to single layers.
    for (const char* name : {"id", "transform", "opacity", "clip-path", "data-bounds", "data-zoom"}) {
        if (shape.attribute(name)) group.append_copy(shape.attribute(name));
        shape.remove_attribute(name);
    }
    shape.remove_attribute("data-shade");

    Node clip = group.append_child("clipPath");
    setAttribute(clip, "id", clipId);
    clip.append_copy(shape);
    Node dark = group.append_copy(shape);
    setAttribute(dark, "fill", shade);
    setAttribute(dark, "stroke", "none");
    Node window = group.append_child("g");
    // The clip sits on a group around the lit copy, because on the copy itself it would move along
    // with the transform. By default the copy shifts by -2.5 and -3, which leaves the shade
    // showing at the lower right.
    setAttribute(window, "clip-path", fmt::format("url(#{})", clipId));
    Node lit = window.append_copy(shape);
    setAttribute(lit, "stroke", "none");
    setAttribute(lit, "transform", fmt::format("translate({} {})", -depth[0], -depth[1]));
    // Comes last so that the outline lies over both fills.
    setAttribute(group.append_move(shape), "fill", "none");
}

class Sheet {
public:
    Sheet(std::string text, Where start) : text(std::move(text)), start(std::move(start)) {
        const auto result = document.load_string(this->text.c_str());
        if (!result) throw ArtError(at(result.offset), result.description());
        if (!root()) throw ArtError(at(0), "the root element is not <svg>");

        // Done before shading, which puts new groups in the place of shapes; those have no
        // position in the text from which to tell a line.
        for (const Node node : root().children()) {
            if (node.attribute("id")) parts.emplace_back(node.attribute("id").value(), at(node.offset_debug()));
        }
        for (const auto& found : document.select_nodes("//*[@id]")) {
            const std::string id = found.node().attribute("id").value();
            if (!byId.emplace(id, found.node()).second)
                throw ArtError(at(found.node().offset_debug()), fmt::format("the id \"{}\" is used twice", id));
        }
        int shades = 0;
        for (const auto& found : document.select_nodes("//*[@data-shade]")) {
            addShade(found.node(), fmt::format("shade-{}", ++shades), at(found.node().offset_debug()));
        }
        // Shading has moved ids from shapes to their groups and added clip paths, so the index is
        // renewed. Otherwise a shaded part would be its outline alone.
        for (const auto& found : document.select_nodes("//*[@id]"))
            byId[found.node().attribute("id").value()] = found.node();
        // A part's own transform only lays it out on the sheet.
        for (const auto& [id, where] : parts) byId[id].remove_attribute("transform");
    }

    std::vector<std::pair<std::string, Where>> parts;

    Node element(const std::string& id) const { return byId.at(id); }

    // One part with the style of the sheet and with everything to which it refers.
    Drawing drawing(const std::string& id, const Where& where) const {
        const std::string body = print(element(id));
        std::string definitions;
        // Follows references until a round adds nothing new: if one gradient refers to another,
        // the first comes in one round and the second in the next. Skipping ids already present
        // also ends circular references.
        for (std::string unread = body; !unread.empty();) {
            for (const std::string& wanted : references(std::exchange(unread, ""))) {
                const std::string mark = fmt::format(" id=\"{}\"", wanted);
                if (body.find(mark) != std::string::npos || definitions.find(mark) != std::string::npos) continue;
                if (!byId.contains(wanted))
                    throw ArtError(where, fmt::format("nothing in this file has the id \"{}\"", wanted));
                const std::string definition = print(element(wanted));
                definitions += definition;
                unread += definition;
            }
        }

        std::string style;
        for (const auto attribute : root().attributes()) {
            const std::string_view name = attribute.name();
            // The rest, such as a stroke set on the root, has to come along, since the part leaves
            // the root element behind.
            const bool ofTheSheet =
                name == "width" || name == "height" || name == "viewBox" || name == "id" || name == "xmlns";
            if (!ofTheSheet) style += fmt::format(" {}='{}'", name, attribute.value());
        }

        Drawing result{fmt::format("<g{}><defs>{}</defs>{}</g>", style, definitions, body)};
        if (const auto bounds = inherited(element(id), "data-bounds")) {
            const auto n = numbers(bounds, 4, where);
            result.bounds = Rect{n[0], n[1], n[2], n[3]};
        }
        return result;
    }

private:
    Node root() const { return document.child("svg"); }

    // Counts the line breaks before the offset. Pugixml gives -1 for an unknown offset, which the
    // maximum turns into the starting line.
    Where at(std::ptrdiff_t offset) const {
        Where where = start;
        where.line +=
            static_cast<int>(std::count(text.begin(), text.begin() + std::max<std::ptrdiff_t>(offset, 0), '\n'));
        return where;
    }

    static std::set<std::string> references(std::string_view svg) {
        std::set<std::string> ids;
        for (const std::string_view opening : {"href=\"#", "url(#"}) {
            for (std::size_t at = 0; (at = svg.find(opening, at)) != std::string_view::npos;) {
                at += opening.size();
                ids.emplace(svg.substr(at, svg.find_first_of("\")", at) - at));
            }
        }
        return ids;
    }

    std::string text;
    Where start;
    pugi::xml_document document;
    std::map<std::string, Node> byId;
};

}  // namespace

void readParts(const std::string& file, Catalogue& catalogue) {
    const Sheet sheet(readFile(file), {file, 1});
    for (const auto& [id, where] : sheet.parts) {
        // A `defs` with an id is not a part, but parts can still refer to what it holds.
        if (sheet.element(id).name() == std::string_view("defs")) continue;
        Catalogue::Entry& entry = catalogue.entries[catalogue.declare(id, where)];
        entry.drawing = sheet.drawing(id, where);
        entry.zoom = inherited(sheet.element(id), "data-zoom").as_double(1);
    }
}

Drawing inlineDrawing(std::string_view svg, const Where& where) {
    constexpr std::string_view HOUSE_STYLE =
        "stroke='#2B2150' stroke-width='1.6' stroke-linejoin='round' stroke-linecap='round' "
        "font-family='Quicksand' font-weight='bold'";
    // `drawing` copies the root's style to the outer group, which is how the house style gets into
    // the result. The fragment cannot use the id `inline` itself, as that would count as used
    // twice.
    return Sheet(fmt::format("<svg {}><g id='inline'>{}</g></svg>", HOUSE_STYLE, svg), where).drawing("inline", where);
}

}  // namespace gelatrix::bake
