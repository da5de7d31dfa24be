#include "platform/desktop/picture_cache.h"

#include <webp/decode.h>

#include <bit>
#include <cstring>
#include <set>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace mossgate {
namespace {

// A main view, a close-up and what stands on them: Back then costs no decoding.
constexpr std::size_t mostCachedPixels = 7'000'000;

// A picture ages by the pixels decoded since it was last seen. A main view is what the player comes back to, and the
// dearest to decode, so each of a picture's first few returns takes this much off its age.
constexpr std::size_t creditPerReturn = 4'000'000;
constexpr int mostReturnsCredited = 3;

// Tells whether the picture is opaque.
bool decode(std::span<const unsigned char> webp, const Picture& picture, void* pixels) {
    static_assert(std::endian::native == std::endian::little, "blue is taken to be a pixel's first byte");
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {static_cast<std::uint8_t*>(pixels), 4 * picture.width,
                            std::size_t{4} * picture.width * picture.height};
    const bool decoded = WebPDecode(webp.data(), webp.size(), &config) == VP8_STATUS_OK;
    if (!decoded || config.input.width != picture.width || config.input.height != picture.height) {
        throw ContentError("a picture is damaged");
    }
    return !config.input.has_alpha;
}

void decodeHalo(std::span<const unsigned char> webp, const Picture& picture, const Glow& glow, std::uint32_t* pixels) {
    Image image{picture.width, picture.height, std::vector<unsigned char>(4 * picture.width * picture.height)};
    decode(webp, picture, image.pixels.data());
    const Image halo = haloOf(image, glow);
    for (auto pixel = halo.pixels.begin(); pixel != halo.pixels.end(); pixel += 4) {
        const std::uint32_t alpha = pixel[3];
        *pixels++ = alpha << 24 | pixel[0] * alpha / 255 << 16 | pixel[1] * alpha / 255 << 8 | pixel[2] * alpha / 255;
    }
}

}  // namespace

PictureCache::PictureCache(const ContentFiles& content, Crew& crew) : content_(content), crew_(crew) {
    block_.reserve(2 * mostCachedPixels);  // untouched, this costs nothing, and a crowded frame need not move the block
    block_.resize(mostCachedPixels);
#ifdef __GLIBC__
    // The decoder's scratch memory should stay from one picture to the next, since getting it anew takes as long as
    // the decoding. But it should stay only once, not in a heap for each thread.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void PictureCache::prepare(const DisplayList& list) {
    ++lists_;
    std::set<Key> missing;
    for (const auto& item : list) {
        const auto* sprite = std::get_if<Sprite>(&item);
        if (!sprite) continue;
        const auto found = entries_.find({sprite->picture, sprite->glow});
        if (found == entries_.end()) {
            missing.emplace(sprite->picture, sprite->glow);
            continue;
        }
        Entry& entry = found->second;
        if (std::exchange(entry.lastList, lists_) + 1 < lists_) ++entry.returns;
        entry.lastSeenAt = pixelsDecoded_;
    }
    if (!missing.empty()) load({missing.begin(), missing.end()});
}

Rect PictureCache::boxOf(const Key& key) const {
    return pixelBox(content_.library().picture(key.first), key.second);
}

std::size_t PictureCache::sizeOf(const Key& key) const {
    return static_cast<std::size_t>(boxOf(key).width * boxOf(key).height);
}

PictureCache::Bitmap PictureCache::of(const Sprite& sprite) {
    const Entry& entry = entries_.at({sprite.picture, sprite.glow});
    return {boxOf(sprite), &block_[entry.start], entry.opaque};
}

void PictureCache::load(std::vector<Key> keys) {
    // The largest first, so that the small ones are done in its shadow.
    std::ranges::sort(keys, std::greater(), [&](const Key& key) { return sizeOf(key); });
    std::size_t pixels = 0;
    for (const Key& key : keys) pixels += sizeOf(key);
    pixelsDecoded_ += pixels;
    makeRoom(pixels);

    std::vector<Entry> fresh;
    std::vector<std::vector<unsigned char>> webps;
    for (const Key& key : keys) {
        fresh.push_back({.start = used_, .size = sizeOf(key), .lastList = lists_, .lastSeenAt = pixelsDecoded_});
        used_ += fresh.back().size;
        webps.push_back(content_.webp(key.first));
    }
    crew_.share(keys.size(), [&](std::size_t i) {
        const Picture& picture = content_.library().picture(keys[i].first);
        if (const auto& glow = keys[i].second) {
            decodeHalo(webps[i], picture, *glow, &block_[fresh[i].start]);
        } else {
            fresh[i].opaque = decode(webps[i], picture, &block_[fresh[i].start]);
        }
    });
    for (std::size_t i = 0; i < keys.size(); ++i) entries_[keys[i]] = fresh[i];
}

void PictureCache::makeRoom(std::size_t pixels) {
    if (used_ + pixels <= mostCachedPixels) return;
    const auto worth = [&](const auto& keyAndEntry) {
        const Entry& entry = keyAndEntry.second;
        const std::size_t credit = creditPerReturn * std::min(entry.returns, mostReturnsCredited);
        return std::pair(entry.lastList == lists_, entry.lastSeenAt + credit);
    };
    // A little more than is needed, or each of an animation's small pictures would have the gaps closed again.
    constexpr std::size_t slack = 300'000;
    while (used_ + pixels + slack > mostCachedPixels && !entries_.empty()) {
        const auto least = std::ranges::min_element(entries_, {}, worth);
        if (least->second.lastList == lists_) break;
        used_ -= least->second.size;
        entries_.erase(least);
    }
    closeGaps();
    block_.resize(std::max(block_.size(), used_ + pixels));
}

void PictureCache::closeGaps() {
    std::map<std::size_t, Entry*> byStart;
    for (auto& [key, entry] : entries_) byStart[entry.start] = &entry;
    used_ = 0;
    for (const auto& [start, entry] : byStart) {
        if (start != used_) std::memmove(&block_[used_], &block_[start], entry->size * sizeof block_[0]);
        entry->start = std::exchange(used_, used_ + entry->size);
    }
}

}  // namespace mossgate
