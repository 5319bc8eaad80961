/*
 * Renders animation labels frame by frame and lays the pictures out in captioned rows. Each class
 * and label that passes the patterns is first filmed into a strip of surfaces with one common box.
 * A layout pass then moves a pen over the sheet and queues closures instead of painting, because
 * the sheet's size is known only once everything is placed. The closures run last, over the
 * background.
 */
#include "sheet.hpp"

#include <fmt/core.h>
#include <fnmatch.h>

#include "platform/display/text_field.hpp"

namespace gelatrix {
namespace {

constexpr double SHEET_WIDTH = 800;
constexpr double GAP = 4;
constexpr double CAPTION_HEIGHT = 9;
constexpr double CELL = 36;

bool matches(const std::string& pattern, std::string_view name) {
    return fnmatch(pattern.c_str(), std::string(name).c_str(), 0) == 0;
}

// A playing child counts with its own length and is not searched further; a stopped one is
// searched for playing clips inside it. The result is at least 1, so a still picture yields one
// frame.
int longestAnimation(Clip& clip) {
    int longest = 1;
    for (const auto& child : clip.children()) {
        if (Clip* nested = child->asClip())
            longest = std::max(longest, nested->isPlaying() ? nested->totalFrames() : longestAnimation(*nested));
    }
    return longest;
}

struct Strip {
    std::string title;
    Rect box;  // around every frame
    std::vector<std::pair<int, Surface>> frames;
};

Strip film(ArtLibrary& art, std::string_view className, const Label& label, const SheetOptions& options) {
    Container holder;
    Clip& clip = holder.addChild(art.make(className));
    clip.gotoAndPlay(label.name);
    const int length = label.last > label.first ? label.last - label.first + 1 : longestAnimation(clip);
    const int first = std::min(options.from, length);
    const int last = std::clamp(options.to, first, length);
    // Picks are spread evenly with both ends included: 4 out of frames 1 to 10 gives 1, 4, 7 and
    // 10. As count never exceeds the range, no two picks fall on the same frame.
    const int count = std::min(last - first + 1, options.frames);

    Strip strip{fmt::format("{} {}", className, label.name)};
    for (int frame = 1, taken = 0; taken < count; ++frame, holder.advanceClips()) {
        if (label.last > label.first) clip.play();  // through any stops on the way
        if (frame != first + (count > 1 ? taken * (last - first) / (count - 1) : 0)) continue;
        strip.frames.emplace_back(frame, Surface::of(holder, options.zoom));
        strip.box = strip.box.united(strip.frames.back().second.area());
        ++taken;
    }
    strip.box = strip.box.grown(1).roundedOut();
    return strip;
}

// For "walker" the columns move left by half a cell, which puts the origin in the middle of the
// highlighted cell's top edge; otherwise it is at that cell's top left corner.
void drawGrid(const Painter& painter, const Rect& box, const SheetOptions& options) {
    const double size = CELL * options.zoom;
    const double shift = options.grid == "walker" ? size / 2 : 0;
    for (int row = static_cast<int>(std::floor(box.y / size)); row * size < box.bottom(); ++row) {
        for (int column = static_cast<int>(std::floor((box.x + shift) / size)); column * size - shift < box.right();
             ++column) {
            const Color color = row == 0 && column == 0 ? 0xFFE9B0 : (row + column) % 2 ? 0xD5E6F2 : 0xE8F6FB;
            painter.masked(box).fill({column * size - shift, row * size, size, size}, color);
        }
    }
}

void drawCaption(const Painter& painter, const std::string& text, double width, const SheetOptions& options) {
    TextField caption(
        {.width = width, .height = CAPTION_HEIGHT, .size = 7, .color = options.dark ? 0xFFFFFFU : 0x2B2150U});
    caption.setText(text);
    caption.paint(painter);
}

}  // namespace

Surface contactSheet(ArtLibrary& art, const SheetOptions& options) {
    if (options.bare) return Surface::of(*art.make(options.classes.front()), options.zoom);

    std::vector<Strip> strips;
    for (const std::string& pattern : options.classes) {
        const std::size_t before = strips.size();
        for (const std::string_view name : art.classNames()) {
            if (!matches(pattern, name)) continue;
            for (const Label& label : art.art(name).symbol.labels) {
                const auto wanted = [&](const std::string& each) { return matches(each, label.name); };
                if (options.labels.empty() || std::ranges::any_of(options.labels, wanted))
                    strips.push_back(film(art, name, label, options));
            }
        }
        // Strips are counted, not names, so a pattern also fails when its classes match but none
        // of their labels do.
        if (strips.size() == before) throw std::runtime_error("no art matches " + pattern);
    }

    // The closures refer to strips and their frames, so that vector must not change from here on.
    // The pen moves on and is therefore copied into each.
    std::vector<std::function<void(const Painter&)>> drawings;
    Rect used;
    Point pen{GAP, GAP};
    const auto newRow = [&] { pen = {GAP, used.bottom() + GAP}; };
    for (const Strip& strip : strips) {
        const bool still = strip.frames.size() == 1;
        const double step = std::max(strip.box.width, still ? 64.0 : 16.0) + GAP;
        // A strip that does not fit in the rest of the row starts a new one. If it is too long
        // even for that, the loop below wraps it: with a step of 84, nine frames fit in a row.
        if (pen.x + step * static_cast<double>(strip.frames.size()) > SHEET_WIDTH) newRow();
        const double titleWidth = still ? step - GAP : 200;
        drawings.emplace_back([&, pen, titleWidth](const Painter& p) {
            drawCaption(p.translated(pen), strip.title, titleWidth, options);
        });

        for (const auto& frame : strip.frames) {
            if (pen.x > GAP && pen.x + step > SHEET_WIDTH) newRow();
            drawings.emplace_back([&, pen, still](const Painter& p) {
                // Puts the top left of the common box under the title, so the origin stays at the
                // same place in every frame of a strip.
                const Painter atOrigin = p.translated(pen + Point{0, CAPTION_HEIGHT} - strip.box.topLeft());
                if (!options.grid.empty()) drawGrid(atOrigin, strip.box, options);
                atOrigin.draw(frame.second);
                if (!still)
                    drawCaption(atOrigin.translated({strip.box.x, strip.box.bottom()}), std::to_string(frame.first), 16,
                                options);
            });
            // Animated frames need a second caption's height, for the frame number underneath.
            used = used.united({pen.x, pen.y, step, strip.box.height + CAPTION_HEIGHT * (still ? 1 : 2)});
            pen.x += step;
        }
        if (!still) newRow();
    }

    Surface sheet({0, 0, used.right() + GAP, used.bottom() + GAP});
    sheet.paint([&](const Painter& painter) {
        painter.fill(sheet.area(), options.dark ? 0x382C73 : 0xF6FEFE);
        for (const auto& drawing : drawings) drawing(painter);
    });
    return sheet;
}

}  // namespace gelatrix
