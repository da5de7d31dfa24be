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
        inner.alpha = alpha * node.pose.alpha * node.keyNow().alpha;
        if (node.symbol.window) inner.window = window.intersection(inner.matrix * *node.symbol.window);
        if (inner.alpha <= 0) return;

        if (node.glow && !halo) {
            Painter under = inner;
            under.halo = node.glow;
            under.paintInside(node);
        }
        inner.paintInside(node);
    }

    void paintInside(const Node& node) const {
        if (!node.line.points.empty() && !halo) paintLine(node.line);
        if (node.symbol.field) paintText(*node.symbol.field, node.text);
        for (const Node::Entry& entry : node.entries) {
            if (entry.child) {
                paint(*entry.child);
            } else {
                paintArt(entry.layer->art, matrix);
            }
        }
    }

    void paintArt(const Art& art, const Matrix& toScreen) const {
        if (art.picture == noPicture) return;
        const Matrix placed = toScreen * art.placement;
        if (!(placed * library.picture(art.picture).pixels()).overlaps(window)) return;
        list.emplace_back(Sprite{art.picture, placed, std::min(alpha, 1.0), window, halo});
    }

    void paintText(const TextField& field, const std::string& text) const {
        std::vector<const TextField::Glyph*> glyphs;
        double x = 0;
        for (const char character : text) {
            const auto glyph = field.glyphs.find(character);
            if (glyph == field.glyphs.end()) continue;
            glyphs.push_back(&glyph->second);
            x -= glyph->second.advance * field.anchor;
        }
        for (const TextField::Glyph* glyph : glyphs) {
            paintArt(glyph->art, matrix * Matrix::translation(x, 0));
            x += glyph->advance;
        }
    }

    void paintLine(Stroke line) const {
        for (Point& point : line.points) point = matrix * point;
        line.thickness *= matrix.meanScale();
        line.window = window;
        list.emplace_back(std::move(line));
    }
};

}  // namespace

void Node::paint(DisplayList& list) const {
    Painter{.list = list, .library = world.library, .window = world.screen}.paint(*this);
}

}  // namespace mossgate
