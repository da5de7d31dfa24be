/*
 * Paints sprites and strokes with Pixman straight into a surface's pixels. Each drawing call first
 * cuts its work down to the brush's part and the item's window, and paints nothing if that is
 * empty. Sprites are sampled through the inverse of their matrix; strokes become triangles in a
 * mask, through which one colour is painted.
 */
#include "platform/desktop/brush.h"

namespace mossgate {
namespace {

constexpr std::uint32_t backdrop = 0x24122C;

pixman_format_code_t formatOf(const SDL_Surface& surface) {
    switch (surface.format->format) {
        case SDL_PIXELFORMAT_XRGB8888:
        case SDL_PIXELFORMAT_ARGB8888:
            return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_XBGR8888:
        case SDL_PIXELFORMAT_ABGR8888:
            return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_RGB565:
            return PIXMAN_r5g6b5;
        default:
            throw std::runtime_error("cannot draw on this display: set it to 24 bits of colour");
    }
}

PixmanImage solid(std::uint32_t rgb, double alpha = 1) {
    // Multiplying by 0x101 spreads 8 bits over 16 so that full stays full: 0xFF becomes 0xFFFF,
    // and 0x80 becomes 0x8080.
    const auto channel = [&](int shift) { return static_cast<std::uint16_t>((rgb >> shift & 0xFF) * 0x101); };
    const pixman_color_t colour{channel(16), channel(8), channel(0), static_cast<std::uint16_t>(alpha * 0xFFFF)};
    return PixmanImage(pixman_image_create_solid_fill(&colour));
}

// Pixman's numbers have 16 bits before the point.
pixman_fixed_t fixed(double value) {
    // Clamping keeps a far-off point from overflowing the fixed number; 1.5 becomes 98304, which
    // is 1.5 times 65536.
    return static_cast<pixman_fixed_t>(std::lround(std::clamp(value, -32000.0, 32000.0) * pixman_fixed_1));
}

// A disc at each point and a bar between each two, as triangles.
std::vector<pixman_triangle_t> trianglesOf(const Stroke& stroke, const Matrix& toTarget) {
    const auto rim = [&](Point centre, double degrees) {
        const Point out = Matrix::rotation(degrees) * Point{stroke.thickness / 2, 0};
        const Point at = toTarget * Point{centre.x + out.x, centre.y + out.y};
        return pixman_point_fixed_t{fixed(at.x), fixed(at.y)};
    };
    std::vector<pixman_triangle_t> triangles;
    // The first point is joined to itself, so its bar has no area and only its disc shows, which
    // is how a stroke of one point becomes a dot. The list must not be empty.
    Point from = stroke.points.front();
    for (const Point to : stroke.points) {
        constexpr int side = 30;  // degrees
        // A fan from the rim at 0 degrees: angles 30 to 300 give ten triangles, which fill a
        // figure of twelve sides.
        for (int angle = side; angle + side < 360; angle += side) {
            triangles.push_back({rim(to, 0), rim(to, angle), rim(to, angle + side)});
        }
        const double way = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
        triangles.push_back({rim(from, way - 90), rim(from, way + 90), rim(to, way + 90)});
        triangles.push_back({rim(from, way - 90), rim(to, way + 90), rim(to, way - 90)});
        from = to;
    }
    return triangles;
}

}  // namespace

SDL_Rect rounded(const Rect& rect) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    // From 10.4 to 15.6 gives x 10 and width 6, and a neighbour that starts at 15.6 begins at 16.
    // Rounding the width of 5.2 by itself would leave a gap.
    return {whole(rect.x), whole(rect.y), whole(rect.right()) - whole(rect.x), whole(rect.bottom()) - whole(rect.y)};
}

Brush::Brush(SDL_Surface& surface, const SDL_Rect& part, const Matrix& toSurface)
    : target_(pixman_image_create_bits(formatOf(surface), surface.w, surface.h,
                                       static_cast<std::uint32_t*>(surface.pixels), surface.pitch)),
      part_{1.0 * part.x, 1.0 * part.y, 1.0 * part.w, 1.0 * part.h},
      toSurface_(toSurface) {}

SDL_Rect Brush::visible(const Rect& reach, const Rect& window) const {
    return rounded(part_.intersection(reach).intersection(toSurface_ * window));
}

void Brush::clear() const {
    const auto [x, y, width, height] = rounded(part_);
    pixman_image_composite32(PIXMAN_OP_SRC, solid(backdrop).get(), nullptr, target_.get(), 0, 0, 0, 0, x, y, width,
                             height);
}

void Brush::draw(const Sprite& sprite, const PictureCache::Bitmap& bitmap) const {
    // An upright picture ends sharply on a pixel's edge, so a scene has no seam. A turned one needs smooth edges.
    const Matrix toSurface = toSurface_ * sprite.matrix;
    const bool upright = std::abs(toSurface.b) + std::abs(toSurface.c) < 1e-4;
    const auto [x, y, width, height] = visible(toSurface * bitmap.box.grown(upright ? 0 : 1), sprite.window);
    if (width <= 0 || height <= 0 || toSurface.determinant() == 0) return;

    const PixmanImage source(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(), bitmap.pixels, 4 * bitmap.width()));
    // Leads from a pixel of the surface back to one of the bitmap, as Pixman asks for each target
    // pixel where its colour comes from.
    const Matrix m = Matrix::translation(-bitmap.box.x, -bitmap.box.y) * toSurface.inverse();
    const pixman_transform_t toSource{{{fixed(m.a), upright ? 0 : fixed(m.c), fixed(m.tx)},
                                       {upright ? 0 : fixed(m.b), fixed(m.d), fixed(m.ty)},
                                       {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(source.get(), &toSource);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Padding repeats the border pixels, so smoothing cannot blend an upright edge with nothing;
    // without it a turned picture fades out at its rim.
    pixman_image_set_repeat(source.get(), upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);

    const PixmanImage fade = sprite.alpha < 1 ? solid(0, sprite.alpha) : nullptr;
    // A plain copy will do only if nothing beneath can show through.
    const pixman_op_t operation = bitmap.opaque && upright && !fade ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    pixman_image_composite32(operation, source.get(), fade.get(), target_.get(), x, y, 0, 0, x, y, width, height);
}

void Brush::draw(const Stroke& stroke) const {
    const auto [x, y, width, height] = visible(part_, stroke.window);
    if (width <= 0 || height <= 0) return;
    const PixmanImage cover(pixman_image_create_bits(PIXMAN_a8, width, height, nullptr, 0));
    const auto triangles = trianglesOf(stroke, Matrix::translation(-x, -y) * toSurface_);
    pixman_add_triangles(cover.get(), 0, 0, static_cast<int>(triangles.size()), triangles.data());
    // The colour goes on once through the whole mask, so the overlaps of discs and bars are not
    // painted twice.
    pixman_image_composite32(PIXMAN_OP_OVER, solid(stroke.colour).get(), cover.get(), target_.get(), 0, 0, 0, 0, x, y,
                             width, height);
}

}  // namespace mossgate
