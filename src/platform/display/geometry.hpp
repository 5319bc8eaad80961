/*
 * Value types for points, upright rectangles and affine maps. A rectangle without positive width
 * and height counts as empty, and intersected uses this to report that nothing is shared. Matrices
 * compose from right to left, so a parent's matrix times a child's maps the child's coordinates to
 * those outside the parent.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace gelatrix {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the edge between two neighbours
    // belongs to one of them only.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }

    // Rectangles that do not meet give a negative size: 0 to 10 with 20 to 30 gives x 20 and width
    // -10. Test empty() before using the result.
    Rect intersected(const Rect& r) const {
        return between(std::max(x, r.x), std::max(y, r.y), std::min(right(), r.right()),
                       std::min(bottom(), r.bottom()));
    }
    Rect united(const Rect& r) const {
        // Skipping empty rectangles lets a union start from Rect{} without drawing in the origin.
        if (empty()) return r;
        if (r.empty()) return *this;
        return between(std::min(x, r.x), std::min(y, r.y), std::max(right(), r.right()),
                       std::max(bottom(), r.bottom()));
    }
    // The rectangle around all of `parts`.
    static Rect around(std::span<const Rect> parts) {
        Rect bounds;
        for (const Rect& part : parts) bounds = bounds.united(part);
        return bounds;
    }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    // Rounds the edges, not the size, so neighbours that share an edge still share it: x 0.4 with
    // width 1.2 becomes 0 to 2.
    Rect rounded() const { return between(std::round(x), std::round(y), std::round(right()), std::round(bottom())); }
    Rect roundedOut() const { return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom())); }

    bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }

    // The right-hand matrix applies first.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright rectangle around the image of `r`.
    Rect operator*(const Rect& r) const {
        if (r.empty()) return {};
        const Point centre = *this * Point{r.x + r.width / 2, r.y + r.height / 2};
        // The centre maps to the centre, and absolute values add up the reach of both sides. A
        // quarter turn (a 0, b 1, c -1, d 0) takes a 4 by 2 rectangle at the origin to x -2, y 0,
        // width 2, height 4.
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-6; }
    // Divides by the determinant, so it needs a matrix that passes invertible().
    Matrix inverse() const {
        const double det = determinant();
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    Matrix linear() const { return {a, b, c, d, 0, 0}; }
    // The longer of the images of the two unit axes: scales of 2 and 3 give 3.
    double magnification() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }

    bool operator==(const Matrix&) const = default;
};

}  // namespace gelatrix
