/*
 * Finds the part of the screen that changes from one display list to the next, and bakes the
 * blurred halo drawn for a glowing picture. Both halves depend on haloMargin: it widens a glowing
 * sprite's box in pixelBox, and it pads the image that haloOf fills, so the two must keep using
 * the same margin.
 */
#include "platform/stage/drawing.h"

#include <algorithm>
#include <iterator>

namespace mossgate {
namespace {

int blurRadius(const Glow& glow) {
    // Half the box's width in pixels, cut to a whole number: a blur of 6 units gives 6 * 1.5 / 2 =
    // 4.5, so 4, and a box of 9 pixels.
    return std::max(1, static_cast<int>(glow.blur * pixelsPerUnit / 2));
}

// Blurs each row with a box and transposes the result, so two calls blur both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& source, int width, int height, int radius) {
    std::vector<float> result(source.size());
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = source.data() + y * width;
        float sum = 0;
        // A running sum makes the cost independent of the radius. Starting at -radius fills the
        // box before the first output, and whatever lies outside the row counts as zero.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) result.data()[x * height + y] = sum * weight;
        }
    }
    return result;
}

Rect reachOf(const DisplayList::value_type& item, const Library& library) {
    if (const auto* sprite = std::get_if<Sprite>(&item)) {
        return (sprite->matrix * pixelBox(library.picture(sprite->picture), sprite->glow).grown(1))
            .intersection(sprite->window);
    }
    const Stroke& stroke = std::get<Stroke>(item);
    Rect reach;
    // Each point is grown before it is joined, since joined() ignores an empty rectangle.
    for (const Point point : stroke.points) reach = reach.joined(Rect{point.x, point.y}.grown(stroke.thickness));
    return reach;
}

}  // namespace

Rect pixelBox(const Picture& picture, const std::optional<Glow>& glow) {
    return picture.pixels().grown(glow ? haloMargin(*glow) : 0);
}

// Without the ranges algorithms, which the browser's library lacks.
Rect changeBetween(const std::optional<DisplayList>& before, const DisplayList& after, const Library& library,
                   const Rect& screen) {
    if (!before) return screen;
    const auto [oldFirst, newFirst] = std::mismatch(before->begin(), before->end(), after.begin(), after.end());
    // The backward search stops where the common beginning ended, so no item counts for both ends.
    // From A B C to A C only B remains, and equal lists leave an empty change.
    const auto [oldLast, newLast] = std::mismatch(before->rbegin(), std::reverse_iterator(oldFirst), after.rbegin(),
                                                  std::reverse_iterator(newFirst));
    Rect change;
    for (auto item = oldFirst; item != oldLast.base(); ++item) change = change.joined(reachOf(*item, library));
    for (auto item = newFirst; item != newLast.base(); ++item) change = change.joined(reachOf(*item, library));
    return change;
}

int haloMargin(const Glow& glow) {
    // Every pass spreads the cover by one radius more: radius 4 and quality 3 reach 12 pixels.
    return blurRadius(glow) * glow.quality;
}

Image haloOf(const Image& picture, const Glow& glow) {
    const int margin = haloMargin(glow);
    Image halo{picture.width + 2 * margin, picture.height + 2 * margin, {}};

    std::vector<float> cover(static_cast<std::size_t>(halo.width * halo.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            cover.data()[(y + margin) * halo.width + x + margin] =
                picture.pixels.data()[(y * picture.width + x) * 4 + 3];
        }
    }
    for (int pass = 0; pass < glow.quality; ++pass) {
        cover = blurAndTranspose(cover, halo.width, halo.height, blurRadius(glow));
        // Width and height swap places here because the first call left the cover transposed; this
        // one turns it back.
        cover = blurAndTranspose(cover, halo.height, halo.width, blurRadius(glow));
    }

    halo.pixels.reserve(cover.size() * 4);
    for (const float value : cover) {
        for (const int shift : {16, 8, 0}) halo.pixels.push_back(static_cast<unsigned char>(glow.colour >> shift));
        // Strength is clamped before alpha applies, so alpha caps the result: a cover of 200 at
        // strength 2 and alpha 0.5 gives 127, not 200.
        const double alpha = std::clamp(value * glow.strength, 0.0, 255.0) * std::min(glow.alpha, 1.0);
        halo.pixels.push_back(static_cast<unsigned char>(alpha));
    }
    return halo;
}

}  // namespace mossgate
