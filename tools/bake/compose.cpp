/*
 * Writes a standalone SVG document for one picture, with just the art that can show in it and the
 * definitions that this art refers to. compose() works out the rectangle of pixels, and Writer
 * goes down the tree from the art. Groups that lie partly outside are opened and sifted child by
 * child, and the rest is copied whole. Ids met on the way are queued and written at the end.
 */
#include "tools/bake/compose.h"

#include <cstdio>
#include <set>

#include "tools/bake/values.h"

namespace mossgate::bake {
namespace {

std::string asText(const Matrix& m) {
    char text[160];
    std::snprintf(text, sizeof text, "matrix(%.7g %.7g %.7g %.7g %.4f %.4f)", m.a, m.b, m.c, m.d, m.tx, m.ty);
    return text;
}

// Good for one document: needed_ is not cleared, so a second one would lack the definitions
// already written for the first.
class Writer {
public:
    Writer(const Source& source, Extents& extents, const Rect& view)
        : source_(source), extents_(extents), view_(view) {}

    std::string document(Element art, const Matrix& toPixels) {
        svg_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(std::lround(view_.width)) +
               "\" height=\"" + std::to_string(std::lround(view_.height)) + "\">";
        svg_ += "<g font-family=\"Quicksand\" transform=\"" +
                asText(Matrix::translation(-view_.x, -view_.y) * toPixels) + "\">";
        writeVisible(art, toPixels, {});
        svg_ += "</g><defs>";
        // Writing a definition can queue more, as when a mask uses a gradient, so this goes on
        // until none is left.
        while (!unwritten_.empty()) {
            const std::string id = std::move(unwritten_.back());
            unwritten_.pop_back();
            writeWhole(source_.byId(id), " id=\"" + id + "\"");
        }
        return svg_ + "</defs></svg>";
    }

private:
    void writeVisible(Element element, const Matrix& toPixels, const Pen& pen) {
        // Reach and view are both in pixels of the whole picture. The shift to the view's corner
        // is in the outer group alone.
        const Rect reach = toPixels * extents_.of(element, pen);
        if (!reach.overlaps(view_)) return;

        // An effect depends on all that it applies to, also on what lies outside.
        const Element clip = source_.target(element, "clip-path");
        const bool effect =
            source_.target(element, "filter") || source_.target(element, "mask") || has(clip, "clipPathUnits");
        const bool group = is(element, "g") || is(element, "use");
        // A clipped group is opened even if it lies inside the view, so that its children are
        // still tested one by one.
        if (!group || effect || (view_.contains(reach) && !clip)) return writeWhole(element);

        const Matrix transform = transformOf(element);
        svg_ += "<g transform=\"" + asText(transform) + "\"";
        // A `use` becomes a plain group with its target written inside. Its x and y are left out
        // because the transform already written stands for them.
        writeAttributes(element, {"transform", "href", "x", "y"});
        if (is(element, "use")) {
            writeVisible(source_.target(element), toPixels * transform, pen.inside(element));
        } else {
            for (const Element child : element) {
                if (isGraphic(child)) writeVisible(child, toPixels * transform, pen.inside(element));
            }
        }
        svg_ += "</g>";
    }

    void writeWhole(Element element, const std::string& id = "") {
        svg_ += std::string("<") + element.name() + id;
        writeAttributes(element, {});
        const bool text = is(element, "text") || is(element, "tspan");
        for (const Element child : element) {
            if (child.type() != pugi::node_element) {
                if (text) writeEscaped(child.value());
            } else if (isGraphic(child) || !is(element, "g")) {
                writeWhole(child);
            }
        }
        svg_ += std::string("</") + element.name() + ">";
    }

    void writeAttributes(Element element, std::initializer_list<std::string_view> except) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // Ids are dropped because a referenced element is written again among the definitions,
            // with its id. Two elements would otherwise share one.
            if (name == "id" || name.starts_with("data-") || std::count(except.begin(), except.end(), name)) continue;
            svg_.append(" ").append(name).append("=\"");
            writeEscaped(attribute.value());
            svg_ += '"';
            for (const std::string& id : referencesIn(attribute)) {
                // The set remembers ids that are already written too, so each is queued once, even
                // if definitions refer to each other.
                if (needed_.insert(id).second) unwritten_.push_back(id);
            }
        }
        // Ends the start tag, so further attributes have to be written before this call.
        svg_ += '>';
    }

    void writeEscaped(std::string_view text) {
        for (const char character : text) {
            if (character == '&' || character == '<' || character == '"') {
                // Gives the character's number, so & becomes &#38; and < becomes &#60;. Bytes of
                // other UTF-8 characters pass unchanged.
                svg_ += "&#" + std::to_string(character) + ";";
            } else {
                svg_ += character;
            }
        }
    }

    const Source& source_;
    Extents& extents_;
    Rect view_;
    std::string svg_;
    std::set<std::string> needed_;
    std::vector<std::string> unwritten_;
};

}  // namespace

Sheet compose(const Source& source, Extents& extents, Element art, const Matrix& toPixels, std::optional<Rect> limit) {
    Rect reach = extents.of(art, {});
    // An empty reach is left alone, since a margin would make it look like something to draw.
    if (!reach.empty()) reach = (toPixels * reach).grown(1);
    if (limit) reach = reach.intersection(*limit);
    if (reach.empty()) return {};
    // Rounds outwards to whole pixels. Art from 10.5 to 20.2 grows to 9.5 and 21.2 and takes the
    // pixels from 9 to 22.
    const Rect pixels = Rect::between({std::floor(reach.x), std::floor(reach.y)},
                                      {std::ceil(reach.right()), std::ceil(reach.bottom())});
    return {Writer(source, extents, pixels).document(art, toPixels), pixels};
}

}  // namespace mossgate::bake
