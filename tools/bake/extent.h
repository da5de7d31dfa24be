#pragma once

#include <tuple>

#include "tools/bake/source.h"

namespace mossgate::bake {

// The inherited properties that decide how far an element's paint reaches.
struct Pen {
    bool stroked = false;
    double strokeWidth = 1;
    double fontSize = 12;

    Pen inside(Element element) const;
    auto operator<=>(const Pen&) const = default;
};

// The box of a shape's outline in its own units: exact, but that a path's box takes in its control points.
Rect outlineOf(Element shape);

// Estimates where elements paint, never too small. It sizes the pictures and tells what lies outside them.
class Extents {
public:
    explicit Extents(const Source& source) : source_(source) {}

    // In the units of the element's parent.
    Rect of(Element element, const Pen& pen);

private:
    Rect measure(Element element, const Pen& pen);
    Rect ofChildren(Element element, const Pen& pen);

    const Source& source_;
    std::map<std::pair<Element, Pen>, Rect> known_;
};

}  // namespace mossgate::bake
