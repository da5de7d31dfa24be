/*
 * Repaints only the area in which a display list differs from the last one drawn, split into bands
 * that the crew paints side by side. Pictures are prepared before the bands start, and within each
 * band the backdrop comes first and then the items in the list's order. The offscreen canvas draws
 * the same way into memory and can save the result as a PNG.
 */
#include "platform/desktop/canvas.h"

#include <png.h>

#include "platform/desktop/brush.h"

namespace mossgate {
namespace {

// The change is drawn in bands of about this many pixels, which fit a core's cache and can be drawn side by side.
constexpr int bandPixels = 150'000;

}  // namespace

SDL_Rect Canvas::draw(DisplayList list, const Rect& screen, SDL_Surface& surface) {
    if (list == shown_) return {};
    pictures_.prepare(list);
    const Matrix toSurface = Matrix::scaling(surface.w / screen.width, surface.h / screen.height);
    // Smoothing reaches a pixel beyond an edge, and rounding another.
    const SDL_Rect change =
        rounded((toSurface * changeBetween(shown_, list, library_, screen)).grown(2).intersection(toSurface * screen));

    // A change of 1920 by 1080 gives 78 rows to a band and 14 bands, the last of 66 rows. The
    // inner maximum keeps an empty change from dividing by zero.
    const int rows = std::max(1, bandPixels / std::max(1, change.w));
    crew_.share((change.h + rows - 1) / rows, [&](std::size_t band) {
        const int top = static_cast<int>(band) * rows;
        const Brush brush(surface, {change.x, change.y + top, change.w, std::min(rows, change.h - top)}, toSurface);
        brush.clear();
        for (const auto& item : list) {
            if (const auto* sprite = std::get_if<Sprite>(&item)) {
                brush.draw(*sprite, pictures_.of(*sprite));
            } else {
                brush.draw(std::get<Stroke>(item));
            }
        }
    });
    // Kept only once all bands are done: if one throws, the next call still compares with the
    // older list.
    shown_ = std::move(list);
    return change;
}

PictureCache::Bitmap Canvas::bitmapOf(PictureId picture) {
    pictures_.prepare({Sprite{picture}});
    return pictures_.of({picture});
}

OffscreenCanvas::OffscreenCanvas(const ContentFiles& content)
    : surface_(created(
          SDL_CreateRGBSurfaceWithFormat(0, rounded(stageRect).w, rounded(stageRect).h, 32, SDL_PIXELFORMAT_XRGB8888),
          "a surface")),
      canvas_(content) {}

void OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    // PNG_FORMAT_RGB takes three bytes a pixel, without the fourth of the surface.
    const SdlSurface rgb(created(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0), "a surface"));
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
