#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/pose.hpp"

// What the art baker writes and the art library reads.
namespace gelatrix {

// Device pixels to a game pixel, in every surface and baked picture.
constexpr double PIXEL_DENSITY = 2;

// How far pixels may be enlarged before a sharper set is made for the purpose.
constexpr double TOLERABLE_ZOOM = 1.3;

// A compressed run of bytes in the pack.
struct Blob {
    std::uint32_t offset = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
};

// A picture's premultiplied ARGB pixels, made for drawing at `zoom` times its own size.
struct Raster {
    double zoom = 1;
    Rect area;  // in its own pixels, from the picture's origin
    Blob pixels;
};

// A run of frames. A clip without labels is one run with an empty name.
struct Label {
    std::string name;
    int first = 1;
    int last = 1;
    int next = 1;  // the frame that follows `last`

    void archive(auto& io) { io(name, first, last, next); }
};

// One child of a clip, present from its first frame to its last.
struct Layer {
    std::uint32_t symbol = 0;
    std::string name;
    int first = 1;
    int last = 1;
    std::vector<Pose> poses;  // one for each frame, or a single one if it stands still
    std::string show;         // a label of the child to go to
    int start = 0;            // a frame of the child to go to
    bool frozen = false;      // the child stays on that frame
    std::map<std::string, std::string, std::less<>> properties;

    void archive(auto& io) { io(symbol, name, first, last, poses, show, start, frozen, properties); }
};

// A frame script: a call to the nearest enclosing clip that knows its name.
struct Cue {
    int frame = 1;
    std::string name;

    void archive(auto& io) { io(frame, name); }
};

// An art class: a picture, or a timeline of other symbols.
struct Symbol {
    std::string name;
    std::string behaviour;  // the class whose code it runs, if not the one of its own name
    Rect bounds;            // of the picture
    std::vector<Raster> rasters;
    std::vector<Label> labels{Label{}};
    std::vector<Layer> layers;
    std::vector<int> stops;
    std::vector<Cue> cues;
    Rect mask;  // empty if it has none

    int totalFrames() const { return labels.back().last; }
    bool isPicture() const { return !rasters.empty(); }
    const Label* findLabel(std::string_view wanted) const {
        const auto found = std::find_if(labels.begin(), labels.end(), [&](auto& l) { return l.name == wanted; });
        return found == labels.end() ? nullptr : &*found;
    }

    void archive(auto& io) { io(name, behaviour, bounds, rasters, labels, layers, stops, cues, mask); }
};

// A pack is its index, followed by the blobs. Symbols are numbered by their place in the index.
struct PackEntry {
    std::string name;  // empty for a symbol that only its parent uses
    Blob symbol;

    void archive(auto& io) { io(name, symbol); }
};

}  // namespace gelatrix
