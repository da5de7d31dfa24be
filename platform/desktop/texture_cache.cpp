/*
 * Keeps the pictures of recent display lists as SDL textures within a budget of pixels. For each
 * list, prepare() stamps the textures it finds with the list's number, makes room for the missing
 * ones, decodes these, partly on other threads, and uploads them on its own thread. The stamp also
 * protects: a texture that the current list shows is not dropped.
 */
#include "platform/desktop/texture_cache.h"

#include <webp/decode.h>

#include <future>
#include <set>

namespace mossgate {
namespace {

// A main view, a close-up and what stands on them: Back then costs no decoding.
constexpr double mostCachedPixels = 6'500'000;

// Below this a thread costs more than it saves.
constexpr int threadWorthyPixels = 40'000;

// Alpha is the fourth byte in both pixel orders used here, so one test serves plain pictures and
// halos.
bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

}  // namespace

// The size in the data's header is checked before memory is taken, so the buffer fits what is
// decoded into it.
Image decode(const std::vector<unsigned char>& webp, const Picture& picture) {
    Image image;
    const bool known = WebPGetInfo(webp.data(), webp.size(), &image.width, &image.height);
    if (known && image.width == picture.width && image.height == picture.height) {
        image.pixels.resize(std::size_t{4} * image.width * image.height);
        if (WebPDecodeBGRAInto(webp.data(), webp.size(), image.pixels.data(), image.pixels.size(), 4 * image.width)) {
            return image;
        }
    }
    throw ContentError("a picture is damaged");
}

void TextureCache::prepare(const DisplayList& list) {
    ++use_;
    // A set, so a picture shown twice with the same glow is decoded once.
    std::set<Key> missing;
    for (const auto& item : list) {
        const auto* sprite = std::get_if<Sprite>(&item);
        if (!sprite) continue;
        const auto found = textures_.find({sprite->picture, sprite->glow});
        if (found == textures_.end()) {
            missing.emplace(sprite->picture, sprite->glow);
        } else {
            found->second.lastUse = use_;
        }
    }
    if (missing.empty()) return;

    const auto pixelsOf = [&](const Key& key) {
        const Picture& picture = content_.library().picture(key.first);
        return picture.width * picture.height;
    };
    double needed = 0;
    for (const Key& key : missing) needed += pixelsOf(key);
    makeRoom(needed);

    // Smallest first: this thread works through those while the others decode the large ones.
    std::multimap<int, std::pair<Key, std::future<Image>>> decoding;
    for (const Key& key : missing) {
        // The job holds its own copies of the data and the picture, so it does not reach into the
        // content from another thread.
        const auto make = [webp = content_.webp(key.first), picture = content_.library().picture(key.first), key] {
            Image image = decode(webp, picture);
            return key.second ? haloOf(image, *key.second) : std::move(image);
        };
        // A deferred job runs inside get(), on this thread. 200 by 200 pixels make 40,000 and get
        // a thread, while 199 by 200 do not.
        const auto how = pixelsOf(key) < threadWorthyPixels ? std::launch::deferred : std::launch::async;
        decoding.emplace(pixelsOf(key), std::pair(key, std::async(how, make)));
    }
    // A ContentError from a job is thrown again by get(). The futures still in the map then wait
    // for their threads as they are destroyed.
    for (auto& [pixels, job] : decoding) upload(job.first, job.second.get());
}

void TextureCache::makeRoom(double pixels) {
    for (const auto& [key, entry] : textures_) pixels += entry.box.width * entry.box.height;
    // With 6,000,000 pixels held and 1,000,000 needed, dropping an oldest texture of 800,000
    // leaves 6,200,000, and the loop ends.
    while (pixels > mostCachedPixels && !textures_.empty()) {
        const auto oldest = std::ranges::min_element(textures_, {}, [](const auto& e) { return e.second.lastUse; });
        // If even the oldest is on the current list, all that remain are, and the budget is
        // exceeded instead.
        if (oldest->second.lastUse == use_) return;
        pixels -= oldest->second.box.width * oldest->second.box.height;
        textures_.erase(oldest);
    }
}

void TextureCache::upload(const Key& key, const Image& image) {
    const auto& [picture, glow] = key;
    // Blue first is what both the software renderer and graphics cards take without converting.
    const Uint32 format = glow ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32;
    SdlTexture texture(created(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height), "a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), 4 * image.width);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // A halo reaches past its picture's edges, so the box grows by the same margin on each side.
    const Rect box = content_.library().picture(picture).pixels().grown(glow ? haloMargin(*glow) : 0);
    textures_[key] = {std::move(texture), box, isOpaque(image), use_};
}

}  // namespace mossgate
