#include "platform/desktop/canvas.h"

#include <png.h>

#include <array>

namespace mossgate {
namespace {

SDL_Rect rounded(const Rect& r) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(r.x), whole(r.y), whole(r.right()) - whole(r.x), whole(r.bottom()) - whole(r.y)};
}

SDL_FRect asFloats(const Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

SDL_Vertex vertex(Point at, SDL_Color colour, SDL_FPoint texture = {}) {
    return {{static_cast<float>(at.x), static_cast<float>(at.y)}, colour, texture};
}

void drawSkewed(SDL_Renderer* renderer, SDL_Texture* texture, const Matrix& m, const Rect& box, Uint8 alpha) {
    const SDL_Color tint{255, 255, 255, alpha};
    const std::array corners{vertex(m * Point{box.x, box.y}, tint, {0, 0}),
                             vertex(m * Point{box.right(), box.y}, tint, {1, 0}),
                             vertex(m * Point{box.right(), box.bottom()}, tint, {1, 1}),
                             vertex(m * Point{box.x, box.bottom()}, tint, {0, 1})};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners.data(), corners.size(), triangles.data(), triangles.size());
}

SdlSurface newSurface(double scale) {
    const SDL_Rect size = rounded(Matrix::scaling(scale, scale) * stageRect);
    return SdlSurface(
        created(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_BGRA32), "a surface"));
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, const ContentFiles& content)
    : renderer_(renderer), textures_(renderer, content) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Canvas::draw(const DisplayList& list, const Rect& screen) {
    textures_.prepare(list);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Matrix toOutput = Matrix::scaling(width / screen.width, height / screen.height);

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0x24, 0x12, 0x2c, 255);
    SDL_RenderClear(renderer_);
    for (const auto& item : list) {
        std::visit(
            [&](const auto& drawn) {
                const SDL_Rect window = rounded(toOutput * drawn.window);
                SDL_RenderSetClipRect(renderer_, drawn.window == screen ? nullptr : &window);
                draw(drawn, toOutput);
            },
            item);
    }
}

void Canvas::draw(const Sprite& sprite, const Matrix& toOutput) {
    const TextureCache::Texture& entry = textures_.of(sprite);
    SDL_Texture* texture = entry.texture.get();
    const auto alpha = static_cast<Uint8>(std::lround(sprite.alpha * 255));
    const Matrix m = toOutput * sprite.matrix;
    const double scaleX = std::hypot(m.a, m.b);
    const double scaleY = m.determinant() / scaleX;
    const double degrees = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    const bool skewed = std::abs(m.a * m.c + m.b * m.d) > 0.002 * scaleX * std::abs(scaleY);
    const bool upright = !skewed && std::abs(degrees) < 0.01 && scaleY > 0;

    SDL_SetTextureAlphaMod(texture, skewed ? 255 : alpha);
    SDL_SetTextureBlendMode(texture,
                            entry.opaque && alpha == 255 && upright ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (skewed) return drawSkewed(renderer_, texture, m, entry.box, alpha);

    const Point centre = m * entry.box.centre();
    const Point half{entry.box.width * scaleX / 2, entry.box.height * std::abs(scaleY) / 2};
    const Rect place{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
    if (upright && software_) {
        // The software renderer would cut the fractions off.
        const SDL_Rect whole = rounded(place);
        SDL_RenderCopy(renderer_, texture, nullptr, &whole);
    } else {
        const SDL_FRect exact = asFloats(place);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &exact, upright ? 0 : degrees, nullptr,
                          scaleY < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

void Canvas::draw(const Stroke& stroke, const Matrix& toOutput) {
    constexpr int discSides = 12;
    const SDL_Color colour{static_cast<Uint8>(stroke.colour >> 16), static_cast<Uint8>(stroke.colour >> 8),
                           static_cast<Uint8>(stroke.colour), 255};
    std::vector<SDL_Vertex> triangles;
    const auto add = [&](Point centre, double angle) {
        const double radius = stroke.thickness / 2;
        const Point at{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        triangles.push_back(vertex(toOutput * at, colour));
    };
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
        const Point to = stroke.points[i];
        for (int side = 1; side < discSides - 1; ++side) {
            for (const int corner : {0, side, side + 1}) add(to, 2 * std::numbers::pi * corner / discSides);
        }
        if (i == 0) continue;
        const Point from = stroke.points[i - 1];
        const double left = std::atan2(to.y - from.y, to.x - from.x) - std::numbers::pi / 2;
        const double right = left + std::numbers::pi;
        add(from, left), add(from, right), add(to, right);
        add(from, left), add(to, right), add(to, left);
    }
    SDL_RenderGeometry(renderer_, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

OffscreenCanvas::OffscreenCanvas(const ContentFiles& content)
    : surface_(newSurface(pixelsPerUnit)),
      renderer_(created(SDL_CreateSoftwareRenderer(surface_.get()), "a renderer")),
      canvas_(renderer_.get(), content) {}

void OffscreenCanvas::draw(const DisplayList& list, const Rect& screen) {
    canvas_.draw(list, screen);
    SDL_RenderFlush(renderer_.get());
}

void OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    const SdlSurface small = newSurface(1);
    SDL_SoftStretchLinear(surface_.get(), nullptr, small.get(), nullptr);
    const SdlSurface rgb(created(SDL_ConvertSurfaceFormat(small.get(), SDL_PIXELFORMAT_RGB24, 0), "a surface"));
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(rgb->w),
                    .height = static_cast<png_uint_32>(rgb->h),
                    .format = PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb->pixels, rgb->pitch, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace mossgate
