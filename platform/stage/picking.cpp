/*
 * Finds the clip under a point and the box that a clip covers. Both questions walk the same boxes
 * through forEachBox(), which hands over each with the matrix from its own coordinates: bounds()
 * maps the boxes outward and joins them, while pick() maps the point inward.
 */
#include "platform/stage/node.h"

namespace mossgate {
namespace {

// Visits the boxes that make up a clip's touch area, each with the map from its own coordinates.
template <class Visit>
void forEachBox(const Node& node, const Matrix& matrix, const Visit& visit) {
    bool drawn = false;
    for (const Symbol::Touch& touch : node.symbol.touches) {
        if (!touch.frames.contains(node.frame)) continue;
        visit(matrix, touch.box);
        drawn = true;
    }
    // Touch boxes that hold on this frame replace the art. Without one, the glyphs, the art and
    // the visible children make up the area.
    if (drawn) return;

    const auto visitArt = [&](const Art& art) {
        visit(matrix * art.placement, node.world.library.picture(art.picture).pixels());
    };
    for (const Art& glyph : node.glyphs()) visitArt(glyph);
    for (const Node::Entry& entry : node.entries) {
        if (!entry.child) {
            visitArt(entry.layer->art);
        } else if (entry.child->visible) {
            forEachBox(*entry.child, matrix * entry.child->matrix(), visit);
        }
    }
}

}  // namespace

Rect Node::bounds(const Matrix& toScreen) const {
    Rect all;
    forEachBox(*this, toScreen, [&](const Matrix& matrix, const Rect& box) { all = all.joined(matrix * box); });
    return all;
}

Node* Node::pick(Point inParent) {
    if (!visible) return nullptr;
    // Each level undoes only its own matrix, since the caller has already brought the point into
    // the parent's coordinates.
    const Point at = matrix().inverse() * inParent;
    if (symbol.window && !symbol.window->contains(at)) return nullptr;

    // Later entries are painted over earlier ones, so the search runs backwards and the topmost
    // hit wins.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (Node* hit = entry->child ? entry->child->pick(at) : nullptr) return hit;
    }
    // A clip that is neither armed nor a blocker lets the point through, but only after its
    // children have had their chance.
    if (!armed() && !symbol.blocker) return nullptr;

    bool hit = false;
    forEachBox(*this, {}, [&](const Matrix& matrix, const Rect& box) { hit |= box.contains(matrix.inverse() * at); });
    return hit ? this : nullptr;
}

}  // namespace mossgate
