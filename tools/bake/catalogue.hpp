#pragma once

#include <deque>
#include <set>
#include <unordered_map>

#include "platform/display/symbol.hpp"
#include "source.hpp"

namespace gelatrix::bake {

// A picture before it is rasterised.
struct Drawing {
    std::string svg;             // the contents of an <svg> element, in game pixels
    std::optional<Rect> bounds;  // if the artist fixed them
};

// Every symbol of the art, numbered as in the pack.
class Catalogue {
public:
    struct Entry {
        Where where;
        Symbol symbol;
        std::optional<Drawing> drawing;
        double zoom = 1;              // the largest size at which it is drawn
        std::set<std::string> takes;  // the properties that its placements may give
    };

    std::deque<Entry> entries;

    // Makes room for a class; a name may be declared once.
    std::uint32_t declare(const std::string& name, const Where& where);
    std::uint32_t find(const std::string& name, const Where& where) const;
    // Adds a symbol without a name, or finds its twin.
    std::uint32_t addAnonymous(Entry entry);

    // Passes each symbol's zoom down to the symbols in it.
    void settleZooms();

private:
    void visit(std::uint32_t id, std::vector<int>& marks, std::vector<std::uint32_t>& childrenFirst) const;

    std::unordered_map<std::string, std::uint32_t> byName;
    std::unordered_map<std::string, std::uint32_t> byContents;
};

}  // namespace gelatrix::bake
