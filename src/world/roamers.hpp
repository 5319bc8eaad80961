#pragma once

#include <map>
#include <vector>

#include "world/renderable.hpp"

namespace gelatrix {

// Finds by their cells the things that move without claiming one, because they fly or burrow.
// They live as long as the level.
class Roamers {
public:
    void enter(Renderable& object) {
        object.roams = true;
        byCell[keyOf(object.cell)].push_back(&object);
    }
    void leave(Renderable& object) { std::erase(byCell[keyOf(object.cell)], &object); }

    // One of that kind on the cell that passes the test, if there is any.
    template <class Kind>
    const Kind* find(Cell cell, const auto& test) const {
        const auto there = byCell.find(keyOf(cell));
        if (there == byCell.end()) return nullptr;
        for (const Renderable* object : there->second) {
            if (const auto* match = dynamic_cast<const Kind*>(object); match && test(*match)) return match;
        }
        return nullptr;
    }
    template <class Kind>
    bool hasAnother(Cell cell, const Kind& self) const {
        return find<Kind>(cell, [&](const Kind& other) { return &other != &self; });
    }

private:
    static std::pair<int, int> keyOf(Cell cell) { return {cell.x, cell.y}; }

    std::map<std::pair<int, int>, std::vector<Renderable*>> byCell;
};

}  // namespace gelatrix
