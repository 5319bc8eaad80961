#pragma once

#include <queue>
#include <vector>

#include "world/tile_grid.hpp"

namespace gelatrix {

// A value for each cell of a grid.
template <class T>
class CellMap {
public:
    CellMap(const TileGrid& grid, T initial) : height(grid.gridHeight), values(grid.list.size(), initial) {}

    T& operator[](Cell cell) { return values[cell.x * height + cell.y]; }
    const T& operator[](Cell cell) const { return values[cell.x * height + cell.y]; }

private:
    int height;
    std::vector<T> values;
};

// Cells that wait to be visited, the cheapest first.
class Frontier {
public:
    struct Entry {
        float cost;
        Cell cell;

        // Ties are broken by place, so that every standard library visits the cells in the same order.
        bool operator<(const Entry& other) const {
            return std::tie(cost, cell.x, cell.y) > std::tie(other.cost, other.cell.x, other.cell.y);
        }
    };

    bool empty() const { return entries.empty(); }
    void push(float cost, Cell cell) { entries.push({cost, cell}); }
    Entry pop() {
        const Entry cheapest = entries.top();
        entries.pop();
        return cheapest;
    }

private:
    std::priority_queue<Entry> entries;
};

}  // namespace gelatrix
