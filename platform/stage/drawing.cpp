#include "platform/stage/drawing.h"

namespace mossgate {
namespace {

int blurRadius(const Glow& glow) {
    return std::max(1, static_cast<int>(glow.blur * pixelsPerUnit / 2));
}

// Blurs each row with a box and transposes the result, so two calls blur both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& source, int width, int height, int radius) {
    std::vector<float> result(source.size());
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = source.data() + y * width;
        float sum = 0;
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) result.data()[x * height + y] = sum * weight;
        }
    }
    return result;
}

}  // namespace

int haloMargin(const Glow& glow) {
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
        cover = blurAndTranspose(cover, halo.height, halo.width, blurRadius(glow));
    }

    halo.pixels.reserve(cover.size() * 4);
    for (const float value : cover) {
        for (const int shift : {16, 8, 0}) halo.pixels.push_back(static_cast<unsigned char>(glow.colour >> shift));
        const double alpha = std::clamp(value * glow.strength, 0.0, 255.0) * std::min(glow.alpha, 1.0);
        halo.pixels.push_back(static_cast<unsigned char>(alpha));
    }
    return halo;
}

}  // namespace mossgate
