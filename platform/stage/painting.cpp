/*
 * Flattens the tree of clips into a display list, in the order of their entries. A painter is
 * copied for each clip and combines its matrix, alpha and window with those handed down, so what
 * holds for one clip never reaches its siblings. A glowing clip is walked twice, first for its
 * halo and then for itself. Text becomes art through glyphs(), which picking walks as well.
 */
#include "platform/stage/node.h"

namespace mossgate {
namespace {

// What a clip hands down to all that it holds.
struct Painter {
    DisplayList& list;
    const Library& library;
    Matrix matrix{};
    double alpha = 1;
    Rect window{};
    std::optional<Glow> halo{};  // set while the halo under a glowing clip is painted

    void paint(const Node& node) const {
        if (!node.visible) return;
        Painter inner = *this;
        inner.matrix = matrix * node.matrix();
        // Alphas multiply on the way down: 0.5 inside 0.5 is painted at 0.25. The product may pass
        // 1 here and is capped only in paintArt(), so a high alpha can make up for a low one
        // further down.
        inner.alpha = alpha * node.pose.alpha * node.keyNow().alpha;
        // The symbol's window is in the clip's own coordinates, so it goes through the new matrix
        // before it narrows the one handed down.
        if (node.symbol.window) inner.window = window.intersection(inner.matrix * *node.symbol.window);
        if (inner.alpha <= 0) return;

        // The halo enters the list first and so lies beneath the clip. During that pass a glowing
        // child adds to the outer halo instead of its own; its own comes in the second pass, where
        // halo is still empty.
        if (node.glow && !halo) {
            Painter under = inner;
            under.halo = node.glow;
            under.paintInside(node);
        }
        inner.paintInside(node);
    }

    void paintInside(const Node& node) const {
        if (!node.line.points.empty() && !halo) paintLine(node.line);
        for (const Art& glyph : node.glyphs()) paintArt(glyph);
        for (const Node::Entry& entry : node.entries) {
            if (entry.child) {
                paint(*entry.child);
            } else {
                paintArt(entry.layer->art);
            }
        }
    }

    void paintArt(const Art& art) const {
        const Matrix placed = matrix * art.placement;
        if (!(placed * library.picture(art.picture).pixels()).overlaps(window)) return;
        list.emplace_back(Sprite{art.picture, placed, std::min(alpha, 1.0), window, halo});
    }

    void paintLine(Stroke line) const {
        for (Point& point : line.points) point = matrix * point;
        line.thickness *= matrix.meanScale();
        line.window = window;
        list.emplace_back(std::move(line));
    }
};

}  // namespace

std::vector<Art> Node::glyphs() const {
    std::vector<Art> row;
    if (!symbol.field) return row;
    double width = 0;
    for (const char character : text) {
        const auto glyph = symbol.field->glyphs.find(character);
        if (glyph == symbol.field->glyphs.end()) continue;
        const Art& art = glyph->second.art;
        // A glyph without a picture adds no art but still moves the next one along, while a
        // character without a glyph takes no width at all.
        if (art.picture != noPicture) row.push_back({art.picture, Matrix::translation(width, 0) * art.placement});
        width += glyph->second.advance;
    }
    // The full width is known only now. With a width of 40 and an anchor of 0.5, each glyph moves
    // 20 to the left, which centres the row on the origin.
    for (Art& art : row) art.placement.tx -= width * symbol.field->anchor;
    return row;
}

void Node::paint(DisplayList& list) const {
    Painter{.list = list, .library = world.library, .window = world.screen}.paint(*this);
}

}  // namespace mossgate
