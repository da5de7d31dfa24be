/*
 * Works out boxes around what elements paint, without rendering them. `Extents::of` looks an
 * element up by itself and its inherited pen, or has `measure` find the box of its outline,
 * children or target. That box then grows by the stroke and filter, shrinks to the clip path and
 * is mapped to the parent's units, in this order. Where the exact reach is hard to know, the
 * estimates lean to the large side.
 */
#include "tools/bake/extent.h"

#include <cctype>
#include <cstring>

#include "tools/bake/values.h"

namespace mossgate::bake {
namespace {

// Half the stroke's width, times the default mitre limit.
constexpr double strokeReach = 2;

// Starts inside out, so the first point sets both corners, and a hull without points is told by
// least being above most and gives an empty box.
struct Hull {
    Point least{INFINITY, INFINITY};
    Point most{-INFINITY, -INFINITY};

    void add(Point p, double reach = 0) {
        least = {std::min(least.x, p.x - reach), std::min(least.y, p.y - reach)};
        most = {std::max(most.x, p.x + reach), std::max(most.y, p.y + reach)};
    }
    Rect box() const { return least.x <= most.x ? Rect::between(least, most) : Rect{}; }
};

// Returns the arc's end. A small arc stays within half its chord, stretched as its ellipse is, of the chord's middle.
template <class ReadPoint>
Point readArc(Scanner& scanner, Point from, Hull& hull, const ReadPoint& readPoint) {
    const double rx = std::abs(scanner.number());
    const double ry = std::abs(scanner.number());
    // The rotation is dropped, as the reach below allows for any. The flags are read as single
    // letters because SVG lets them stand without a gap, as in 01.
    scanner.number();
    const bool large = scanner.letter() == '1';
    scanner.letter();
    const Point to = readPoint();
    if (rx == 0 || ry == 0) return to;
    const double reach = std::hypot(to.x - from.x, to.y - from.y) / 2 * std::max(rx, ry) / std::min(rx, ry);
    // For an arc of radius 5 from (0,0) to (6,0), the reach is 3 around (3,0) if small and 2 * 5 =
    // 10 if large. `reach` counts for large arcs too, since SVG enlarges radii that are too short
    // for the chord.
    hull.add({(from.x + to.x) / 2, (from.y + to.y) / 2}, large ? 2 * std::max({rx, ry, reach}) : reach);
    return to;
}

Rect outlineOfPath(Element path) {
    Hull hull;
    Point at;
    Point start;
    Point control;
    char command = 0;
    for (Scanner scanner(path, "d"); !scanner.atEnd(); hull.add(at)) {
        // A number where a letter could stand repeats the last command, but Z takes no numbers, so
        // nothing can follow it that way.
        if (!scanner.atNumber()) {
            command = scanner.letter();
        } else if (std::toupper(command) == 'Z') {
            scanner.refuse();
        }
        const Point origin = std::islower(command) ? at : Point();
        const auto point = [&] { return Point{origin.x + scanner.number(), origin.y + scanner.number()}; };
        // The control point that S and T imply: at (10,0) with the last control at (8,3), it is
        // (12,-3). After other commands control equals at, so the mirror falls on the point
        // itself.
        const Point mirrored{2 * at.x - control.x, 2 * at.y - control.y};
        const int kind = std::toupper(command);
        // clang-format off
        switch (kind) {
            case 'M': start = at = point(); command = std::islower(command) ? 'l' : 'L'; break;
            case 'L': at = point(); break;
            case 'H': at.x = origin.x + scanner.number(); break;
            case 'V': at.y = origin.y + scanner.number(); break;
            case 'C': hull.add(point()); hull.add(control = point()); at = point(); break;
            case 'S': hull.add(mirrored); hull.add(control = point()); at = point(); break;
            case 'Q': hull.add(control = point()); at = point(); break;
            case 'T': hull.add(control = mirrored); at = point(); break;
            case 'A': at = readArc(scanner, at, hull, point); break;
            case 'Z': at = start; break;
            default: scanner.refuse();
        }
        // clang-format on
        if (!std::strchr("CSQT", kind)) control = at;
    }
    return hull.box();
}

// Allows for any anchor, and for letters as wide as they are high.
Rect reachOfText(Element text, const Pen& pen, Point& at, double& width) {
    if (has(text, "x")) at.x = text.attribute("x").as_double();
    if (has(text, "y")) at.y = text.attribute("y").as_double();
    at = {at.x + text.attribute("dx").as_double(), at.y + text.attribute("dy").as_double()};
    Rect all;
    for (const Element child : text) {
        if (child.type() == pugi::node_element) {
            all = all.joined(reachOfText(child, pen.inside(child), at, width));
        } else {
            // Counts bytes, so longer UTF-8 letters only widen the estimate. Position and width
            // carry over between nested elements: a first "Hi" at font size 10 reaches 24 to
            // either side, before the margin of 5.
            width += 1.2 * pen.fontSize * static_cast<double>(std::strlen(child.value()));
            all = all.joined(
                Rect{at.x - width, at.y - pen.fontSize, 2 * width, 1.5 * pen.fontSize}.grown(pen.fontSize / 2));
        }
    }
    return all;
}

Rect regionOf(Element filter, const Rect& box) {
    const auto share = [&](const char* name, double fallback) {
        const pugi::xml_attribute attribute = filter.attribute(name);
        return attribute.as_double(fallback) / (std::string_view(attribute.value()).ends_with('%') ? 100 : 1);
    };
    const Rect region{share("x", -0.1), share("y", -0.1), share("width", 1.2), share("height", 1.2)};
    // Shares of the box: one 100 wide at x 50 gets, by default, a region 120 wide from x 40.
    if (filter.attribute("filterUnits").value() != std::string_view("userSpaceOnUse")) {
        return (Matrix{box.width, 0, 0, box.height, box.x, box.y} * region).joined(box);
    }
    // A width up to 2 is taken for a share or the default rather than units, and a fixed margin
    // stands in.
    return region.width > 2 ? region : box.grown(stageRect.width / 10);
}

}  // namespace

Pen Pen::inside(Element element) const {
    Pen pen = *this;
    if (const std::string value = propertyOf(element, "stroke"); !value.empty()) pen.stroked = value != "none";
    if (const std::string value = propertyOf(element, "stroke-width"); !value.empty()) {
        pen.strokeWidth = std::atof(value.c_str());
    }
    if (const std::string value = propertyOf(element, "font-size"); !value.empty()) {
        pen.fontSize = std::atof(value.c_str());
    }
    return pen;
}

Rect outlineOf(Element shape) {
    // Refuses percentages, as the number alone would be read as units: 50% as 50.
    const auto n = [&](const char* name) {
        if (std::string_view(shape.attribute(name).value()).ends_with('%'))
            fail(shape, "give sizes in units, not in %");
        return shape.attribute(name).as_double();
    };
    if (is(shape, "path")) return outlineOfPath(shape);
    if (is(shape, "rect")) return {n("x"), n("y"), n("width"), n("height")};
    if (is(shape, "circle")) return Rect{n("cx"), n("cy")}.grown(n("r"));
    if (is(shape, "ellipse")) return {n("cx") - n("rx"), n("cy") - n("ry"), 2 * n("rx"), 2 * n("ry")};
    if (is(shape, "line")) return Rect::between({n("x1"), n("y1")}, {n("x2"), n("y2")});
    Hull hull;
    for (Scanner scanner(shape, "points"); !scanner.atEnd();) hull.add({scanner.number(), scanner.number()});
    return hull.box();
}

Rect Extents::of(Element element, const Pen& pen) {
    // Elements from elsewhere, such as a Run's copies, go with their document, so a remembered one
    // could later be mistaken for another. The pen is in the key because a target may inherit a
    // different stroke from each use.
    if (!source_.owns(element)) return measure(element, pen);
    const auto found = known_.find({element, pen});
    return found != known_.end() ? found->second : known_[{element, pen}] = measure(element, pen);
}

Rect Extents::ofChildren(Element element, const Pen& pen) {
    Rect all;
    for (const Element child : element) {
        if (isGraphic(child)) all = all.joined(of(child, pen));
    }
    return all;
}

Rect Extents::measure(Element element, const Pen& outerPen) {
    const Pen pen = outerPen.inside(element);
    Rect box;
    if (is(element, "g")) {
        box = ofChildren(element, pen);
    } else if (is(element, "use")) {
        box = of(source_.target(element), pen);
    } else {
        Point at;
        double width = 0;
        box = is(element, "text") ? reachOfText(element, pen, at, width) : outlineOf(element);
        // A stroke 3 wide adds 6 on each side. This comes before the check for emptiness, since a
        // level line has no area until its stroke is added.
        if (pen.stroked) box = box.grown(pen.strokeWidth * strokeReach);
    }
    if (box.empty()) return {};

    if (const Element filter = source_.target(element, "filter")) box = regionOf(filter, box);
    // The clip comes after the filter, as in SVG, so it also trims the filter's spread. With
    // clipPathUnits given the box is left larger, and the default pen is used because clip paths
    // ignore strokes.
    if (const Element clip = source_.target(element, "clip-path"); clip && !has(clip, "clipPathUnits")) {
        box = box.intersection(transformOf(clip) * ofChildren(clip, {}));
    }
    return box.empty() ? Rect{} : transformOf(element) * box;
}

}  // namespace mossgate::bake
