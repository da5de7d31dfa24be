#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mossgate {

// y grows downwards, and angles run clockwise.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& r) const {
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
        return common.empty() ? Rect{} : common;
    }

    Rect joined(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

// An affine map, with its six numbers in SVG's order. In `a * b`, `b` applies first.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees) {
        if (degrees == 0) return {};
        const double radians = degrees * std::numbers::pi / 180;
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    }

    double determinant() const { return a * d - b * c; }
    double meanScale() const { return std::sqrt(std::abs(determinant())); }

    // A flattened map has no inverse: the result is not finite, and no rectangle contains what it gives.
    Matrix inverse() const {
        const double det = determinant();
        if (det == 0) return {NAN, NAN, NAN, NAN, NAN, NAN};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The bounding box of the mapped rectangle.
    Rect operator*(const Rect& r) const {
        const Point middle = *this * r.centre();
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    bool operator==(const Matrix&) const = default;
};

// The game is laid out for this stage, in units.
inline constexpr Rect stageRect{0, 0, 1280, 810};

// Pictures are baked at this many pixels to a stage unit.
inline constexpr double pixelsPerUnit = 1.5;

}  // namespace mossgate
