#pragma once

#include "platform/desktop/texture_cache.h"

namespace mossgate {

// Draws display lists with an SDL renderer, whether that of a window or of a surface in memory.
class Canvas {
public:
    Canvas(SDL_Renderer* renderer, const ContentFiles& content);

    // Stretches `screen`, the part of the plane that the list was made for, over the renderer's whole output.
    void draw(const DisplayList& list, const Rect& screen);

private:
    void draw(const Sprite& sprite, const Matrix& toOutput);
    void draw(const Stroke& stroke, const Matrix& toOutput);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    bool software_ = false;
};

// A canvas with no window, at the size that the pictures were baked for.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(const ContentFiles& content);

    void draw(const DisplayList& list, const Rect& screen);
    // At one pixel to a stage unit. Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    SdlSurface surface_;
    SdlRenderer renderer_;
    Canvas canvas_;
};

}  // namespace mossgate
