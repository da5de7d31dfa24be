#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/stage/library.h"

// All that a front end has to draw. Positions are in the screen's coordinates.
namespace mossgate {

struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    double blur = 6;  // the width of one box blur, in units
    double strength = 2;
    int quality = 1;  // how often the blur is repeated

    auto operator<=>(const Glow&) const = default;
};

struct Sprite {
    PictureId picture = noPicture;
    Matrix matrix;  // from the picture's pixels
    double alpha = 1;
    Rect window;
    std::optional<Glow> glow;  // when set, the picture's halo is drawn in its stead

    bool operator==(const Sprite&) const = default;
};

// A line with round ends and joins.
struct Stroke {
    std::vector<Point> points;
    double thickness = 1;
    std::uint32_t colour = 0;
    Rect window;

    bool operator==(const Stroke&) const = default;
};

// Bottom first. Two equal lists give the same picture, so a front end draws only when its list has changed.
using DisplayList = std::vector<std::variant<Sprite, Stroke>>;

// The part of its picture's plane that a sprite covers, in pixels. A halo reaches beyond the picture.
Rect pixelBox(const Picture& picture, const std::optional<Glow>& glow);

// Where a picture of `after` differs from one of `before`: what lies between the two lists' common beginning and their
// common end. Without a `before` that is all of `screen`.
Rect changeBetween(const std::optional<DisplayList>& before, const DisplayList& after, const Library& library,
                   const Rect& screen);

// Rows of red, green, blue and alpha bytes, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// How many pixels a halo reaches beyond each edge of its picture.
int haloMargin(const Glow& glow);

Image haloOf(const Image& picture, const Glow& glow);

}  // namespace mossgate
