#pragma once

#include "tools/bake/extent.h"

namespace mossgate::bake {

// A self-contained SVG document for one picture.
struct Sheet {
    std::string svg;
    Rect pixels;  // the part of the pixel plane that it covers; empty if there is nothing to draw
};

// Writes what of `art` can show within `limit` (in pixels), with just the definitions that it needs. So the document
// changes only when the picture may, and a close-up does not pay for the rest of its room.
Sheet compose(const Source& source, Extents& extents, Element art, const Matrix& toPixels, std::optional<Rect> limit);

}  // namespace mossgate::bake
