#pragma once

#include "platform/desktop/picture_cache.h"
#include "platform/desktop/sdl.h"

namespace mossgate {

// Draws display lists on an SDL surface, a window's or one in memory.
//
// It draws on the processor, and only what has changed. In a game of still pictures that is little work, it needs no
// second copy of each picture and no graphics driver, and a test's picture is the player's, pixel for pixel.
class Canvas {
public:
    explicit Canvas(const ContentFiles& content) : library_(content.library()), pictures_(content, crew_) {}

    // Stretches `screen`, the part of the plane that the list was made for, over the whole surface. The surface must
    // still hold the last list drawn, unless forget() was called. Returns the part that changed, which may be empty.
    SDL_Rect draw(DisplayList list, const Rect& screen, SDL_Surface& surface);
    void forget() { shown_.reset(); }

    // One picture by itself, good until the next call.
    PictureCache::Bitmap bitmapOf(PictureId picture);

private:
    const Library& library_;
    Crew crew_;
    PictureCache pictures_;
    std::optional<DisplayList> shown_;
};

// A canvas with no window, at one pixel to a stage unit.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(const ContentFiles& content);

    void draw(DisplayList list, const Rect& screen) { canvas_.draw(std::move(list), screen, *surface_); }
    // Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    SdlSurface surface_;
    Canvas canvas_;
};

}  // namespace mossgate
