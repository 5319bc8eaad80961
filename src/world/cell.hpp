#pragma once

#include <array>
#include <string_view>

#include "platform/display/geometry.hpp"

namespace gelatrix {

constexpr int TILE_SIZE = 36;
constexpr int VIEW_SIZE = 550;

enum class Direction { None, Left, Right, Up, Down };

// The order in which the rules try the directions, and so break ties.
inline constexpr std::array DIRECTIONS{Direction::Left, Direction::Right, Direction::Up, Direction::Down};

// The word that begins a facing's labels.
constexpr std::string_view facingWord(Direction direction) {
    return std::array{"", "Left", "Right", "Up", "Down"}[static_cast<int>(direction)];
}

constexpr Direction rightOf(Direction direction) {
    using enum Direction;
    return std::array{None, Up, Down, Right, Left}[static_cast<int>(direction)];
}
constexpr Direction reverseOf(Direction direction) {
    return rightOf(rightOf(direction));
}
constexpr Direction leftOf(Direction direction) {
    return reverseOf(rightOf(direction));
}
constexpr bool isHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

// A column and a row of the grid, or an offset in columns and rows.
struct Cell {
    int x = 0;
    int y = 0;

    static Cell containing(Point p) {
        return {static_cast<int>(std::floor(p.x / TILE_SIZE)), static_cast<int>(std::floor(p.y / TILE_SIZE))};
    }

    constexpr Cell step(Direction direction, int distance = 1) const {
        using enum Direction;
        return {x + distance * ((direction == Right) - (direction == Left)),
                y + distance * ((direction == Down) - (direction == Up))};
    }

    // Where a static object or a fruit stands on this cell, and where a walker does.
    constexpr Point corner() const { return {static_cast<double>(x * TILE_SIZE), static_cast<double>(y * TILE_SIZE)}; }
    constexpr Point anchor() const { return {(x + 0.5) * TILE_SIZE, corner().y}; }

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    bool operator==(const Cell&) const = default;
};

// A rectangle of cells, with both corners included.
struct Footprint {
    Cell first;
    Cell last;
};

// Frames of an animation, with both ends included.
struct FrameRange {
    int first;
    int last;

    constexpr bool contains(int frame) const { return frame >= first && frame <= last; }
};

// Moves (x, y) by `distance` in a direction, but not past `target`. Returns whether it is there.
constexpr bool slideTowards(double& x, double& y, Point target, Direction direction, double distance) {
    double& position = isHorizontal(direction) ? x : y;
    const double end = isHorizontal(direction) ? target.x : target.y;
    const int sign = direction == Direction::Left || direction == Direction::Up ? -1 : 1;
    position += sign * distance;
    if (sign * (position - end) < 0) return false;
    position = end;
    return true;
}

}  // namespace gelatrix
