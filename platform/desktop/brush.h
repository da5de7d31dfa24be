#pragma once

#include <pixman.h>

#include "platform/desktop/picture_cache.h"
#include "platform/desktop/sdl.h"

namespace mossgate {

using PixmanImage = Owned<pixman_image_t, pixman_image_unref>;

// Each edge goes to the nearest pixel, so rectangles that touch go on touching.
SDL_Rect rounded(const Rect& rect);

// Paints within one part of a surface. Brushes on parts that do not overlap may work at the same time.
class Brush {
public:
    // Throws if the surface has an unusual format.
    Brush(SDL_Surface& surface, const SDL_Rect& part, const Matrix& toSurface);

    void clear() const;
    void draw(const Sprite& sprite, const PictureCache::Bitmap& bitmap) const;
    void draw(const Stroke& stroke) const;

private:
    // What of a rectangle on the surface lies within the part and an item's window.
    SDL_Rect visible(const Rect& reach, const Rect& window) const;

    PixmanImage target_;
    Rect part_;
    Matrix toSurface_;
};

}  // namespace mossgate
