/*
 * Compiles the outlines of clips into symbols with labels, stops, cues and layers that have their
 * poses worked out. It goes over the outlines twice, first declaring each clip with the properties
 * it takes and then compiling the bodies, so a clip can place one that is written further down;
 * the labels and start frames that placements ask for are checked last. Inside a body, a Motion is
 * handed down the indentation, and a nested animation gets a compiler and a symbol of its own.
 * Frames are counted from the start of the section being compiled, and an offset turns them into
 * frames of the clip.
 */
#include "timelines.hpp"

#include "expression.hpp"
#include "motion.hpp"
#include "parts.hpp"

namespace gelatrix::bake {
namespace {

bool startsSection(const Line& line) {
    return line.keyword() == "label" || line.keyword() == "pose";
}

// A placement whose label or frame can be checked only once every clip is compiled.
struct Request {
    Where where;
    // Index into the catalogue's entries.
    std::uint32_t symbol;
    // Empty if the placement names no label, which skips that check.
    std::string label;
    int frame;
};

class ClipCompiler {
public:
    ClipCompiler(Catalogue& catalogue, std::vector<Request>& requests, Symbol& symbol)
        : catalogue(catalogue), requests(requests), symbol(symbol) {}

    // `around` is the span of the enclosing animation, which one without a length of its own follows.
    void compile(const Line& line, Options& options, const Span& around) {
        if (const auto n = options.takeNumbers("mask", 4); !n.empty()) symbol.mask = Rect{n[0], n[1], n[2], n[3]};
        symbol.behaviour = options.take("is").value_or("");

        Span whole;
        if (std::ranges::any_of(line.body, startsSection)) {
            // All sections get their frames before any content is compiled, so that `then`, `from`
            // and `to` can name a label that comes later.
            layOutSections(line.body);
            whole.last = symbol.totalFrames();
        } else {
            const auto frames = takeLength(options);
            // A length of its own makes the animation loop unless it says `once`; a borrowed
            // length loops only if the surroundings do. So `frames 12` gives a looping 1 to 12,
            // while no length inside a non-looping span of 5 to 10 gives 1 to 6 with a stop on 6.
            whole = {1, frames.value_or(around.length()), !options.flag("once") && (frames || around.loops)};
            symbol.labels = {{"", 1, whole.last, 1}};
            if (!whole.loops) symbol.stops.push_back(whole.last);
        }

        for (const Line& child : line.body) {
            // Lines beside the sections belong to the whole clip, hence the full span and no
            // offset.
            if (startsSection(child)) addSection(child);
            else add(child, Motion(whole), 0);
        }
        // Stops are gathered in no fixed order: a section ending on frame 10 adds its 10 before an
        // `at 4 stop` inside it adds 4.
        std::sort(symbol.stops.begin(), symbol.stops.end());
    }

private:
    static std::optional<int> takeLength(Options& options) {
        const auto frames = options.takeWhole("frames");
        if (frames && *frames < 1) throw ArtError(options.where, "there must be at least one frame");
        return frames;
    }

    // Lays the sections end to end: a pose followed by a label of 5 frames take frames 1 to 1 and
    // 2 to 6. Each section at first leads on to the one after it, and the last one back to frame
    // 1. The body must hold at least one section, or labels.back() would have nothing to refer to.
    void layOutSections(const std::vector<Line>& body) {
        symbol.labels.clear();
        int last = 0;
        for (const Line& line : body) {
            if (!startsSection(line)) continue;
            Options options(line, 2);
            if (symbol.findLabel(options.lastLeadingWord))
                throw ArtError(line.where, "this label is already in the clip");
            const int first = last + 1;
            last += line.keyword() == "pose" ? 1 : takeLength(options).value_or(1);
            symbol.labels.push_back({options.lastLeadingWord, first, last, last + 1});
        }
        symbol.labels.back().next = 1;
    }

    void addSection(const Line& line) {
        Options options(line, 2);
        // Cannot miss, since layOutSections() has entered each section of this body.
        auto& label = *std::ranges::find(symbol.labels, options.lastLeadingWord, &Label::name);
        // A pose takes a single frame of this clip, on which the clip stops, and its content
        // becomes a nested animation. A `frames` on the line is therefore the length of that
        // animation, not of the section.
        if (line.keyword() == "pose") {
            symbol.stops.push_back(label.last);
            place(addAnimation(line, options, {}), Motion({}).nested({}, options), label.first - 1, options);
            return;
        }

        // The value was used in layOutSections(), which read the line through Options of its own;
        // here it is only taken before finish().
        takeLength(options);
        const bool loops = options.flag("loop");
        const auto then = options.take("then");
        options.finish();
        // `loop` wins over `then`. With neither, the section stops on its last frame, and its
        // `next` stays as it was laid out.
        if (loops) label.next = label.first;
        else if (then) label.next = requireLabel(*then, line.where).first;
        else symbol.stops.push_back(label.last);
        // Inside the section frames count from 1: one on frames 7 to 12 of the clip is compiled as
        // 1 to 6 with an offset of 6.
        for (const Line& child : line.body)
            add(child, Motion({1, label.last - label.first + 1, loops}), label.first - 1);
    }

    const Label& requireLabel(const std::string& name, const Where& where) const {
        const Label* label = symbol.findLabel(name);
        if (!label) throw ArtError(where, fmt::format("this clip has no label \"{}\"", name));
        return *label;
    }

    // `offset` is the number of the clip's frames that come before frame 1 of the section being compiled.
    void add(const Line& line, const Motion& outer, int offset) {
        if (startsSection(line)) throw ArtError(line.where, "a label must stand directly in a clip or an anim");
        if (line.keyword() == "at") return addScript(line, outer.span, offset);
        if (line.text.starts_with('<')) {
            if (!line.body.empty()) throw ArtError(line.where, "nothing can be indented under a line of SVG");
            // A line of SVG has no options, so it takes the span and the poses of what it stands
            // in unchanged.
            const auto id = catalogue.addAnonymous({line.where, {}, inlineDrawing(line.text, line.where)});
            symbol.layers.push_back({id, "", outer.span.first + offset, outer.span.last + offset, outer.poses()});
            return;
        }

        Options options(line, 1);
        const Span span = takeSpan(options, outer.span, offset);
        const Motion motion = outer.nested(span, options);
        // Returns here because the indented lines have already gone into the animation's own
        // symbol and must not be added to this clip too.
        if (line.keyword() == "anim") return place(addAnimation(line, options, span), motion, offset, options);

        // A group places nothing itself and only passes its motion on. Lines under a placement
        // likewise become layers of this same clip that follow its motion.
        if (line.keyword() == "group") options.finish();
        else place(catalogue.find(options.lastLeadingWord, line.where), motion, offset, options);
        for (const Line& child : line.body) add(child, motion, offset);
    }

    Span takeSpan(Options& options, const Span& outer, int offset) const {
        const auto frameOf = [&](const std::string& key, int Label::*end, int otherwise) {
            const auto text = options.take(key);
            if (!text) return otherwise;
            const Label* label = symbol.findLabel(*text);
            // A label is preferred to an expression. Its frames are those of the clip, so the
            // offset comes off: with an offset of 6, a label that starts on frame 9 gives 3.
            return label ? label->*end - offset : static_cast<int>(std::lround(evaluate(*text, options.where)));
        };
        // Clamped to the outer span, so a layer never outlasts what it stands in.
        Span span{std::max(outer.first, frameOf("from", &Label::first, outer.first)),
                  std::min(outer.last, frameOf("to", &Label::last, outer.last))};
        if (span.length() < 1) throw ArtError(options.where, "this layer is on no frame");
        // A layer that is there for only part of a loop has no next round to run into, so its 100%
        // is its own last frame.
        span.loops = outer.loops && span.length() == outer.length();
        return span;
    }

    std::uint32_t addAnimation(const Line& line, Options& options, const Span& around) {
        Catalogue::Entry entry{line.where};
        // The nested compiler has labels of its own, so lines inside cannot name those of this
        // clip. It shares `requests`, so its placements are checked at the end as well.
        ClipCompiler(catalogue, requests, entry.symbol).compile(line, options, around);
        return catalogue.addAnonymous(std::move(entry));
    }

    void place(std::uint32_t id, const Motion& motion, int offset, Options& options) {
        Layer layer{id, options.take("name").value_or(""), motion.span.first + offset, motion.span.last + offset,
                    motion.poses()};
        layer.show = options.take("show").value_or("");
        layer.start = options.takeWhole("start").value_or(0);
        layer.frozen = options.flag("frozen");
        // Only properties that the placed clip declared with `takes` are taken from the line,
        // which is why these are gathered before any body is compiled.
        for (const std::string& property : catalogue.entries[id].takes) {
            if (auto value = options.take(property)) layer.properties[property] = std::move(*value);
        }
        options.finish();
        // Must come before the layer is moved away on the next line.
        requests.push_back({options.where, id, layer.show, layer.start});
        symbol.layers.push_back(std::move(layer));
    }

    void addScript(const Line& line, const Span& span, int offset) {
        const auto words = split(line.rest(), ' ');
        const bool stops = words.size() == 2 && words[1] == "stop";
        if (!stops && (words.size() != 3 || words[1] != "call"))
            throw ArtError(line.where, "expected `at FRAME stop` or `at FRAME call NAME`");
        const auto frame = static_cast<int>(std::lround(evaluate(words[0], line.where)));
        // Both sides count from the start of the section; the offset is added only when the frame
        // is stored. With an offset of 6, `at 3 stop` stops the clip on frame 9.
        if (frame < span.first || frame > span.last)
            throw ArtError(line.where, fmt::format("there is no frame {}", frame));
        if (stops) symbol.stops.push_back(frame + offset);
        else symbol.cues.push_back({frame + offset, words[2]});
    }

    Catalogue& catalogue;
    std::vector<Request>& requests;
    Symbol& symbol;
};

}  // namespace

void compileTimelines(const std::vector<Line>& outlines, Catalogue& catalogue) {
    for (const Line& line : outlines) {
        if (line.keyword() != "clip") throw ArtError(line.where, "expected `clip` or `define`");
        Options options(line, 2);
        Catalogue::Entry& entry = catalogue.entries[catalogue.declare(options.lastLeadingWord, line.where)];
        for (std::string& property : split(options.take("takes").value_or(""), ','))
            entry.takes.insert(std::move(property));
    }

    std::vector<Request> requests;
    for (const Line& line : outlines) {
        Options options(line, 2);
        Catalogue::Entry& entry = catalogue.entries[catalogue.find(options.lastLeadingWord, line.where)];
        options.take("takes");
        entry.zoom = evaluate(options.take("zoom").value_or("1"), line.where);
        // The empty span is one frame without a loop, so a clip with neither sections nor `frames`
        // has a single frame and stops on it.
        ClipCompiler(catalogue, requests, entry.symbol).compile(line, options, {});
        options.finish();
    }

    for (const auto& [where, id, label, frame] : requests) {
        const Symbol& placed = catalogue.entries[id].symbol;
        if (!label.empty() && !placed.findLabel(label))
            throw ArtError(where, fmt::format("it has no label \"{}\"", label));
        if (frame > placed.totalFrames()) throw ArtError(where, fmt::format("it has no frame {}", frame));
    }
}

}  // namespace gelatrix::bake
