#pragma once

#include <map>

#include "platform/desktop/content_files.h"
#include "platform/desktop/crew.h"
#include "platform/stage/drawing.h"

namespace mossgate {

// Decodes pictures when they are first shown, and lets go of some when they take too much room. All lie end to end
// in one block, so a change of scene costs no page faults and a long game leaves no holes in the heap.
class PictureCache {
public:
    struct Bitmap {
        Rect box;                         // in its picture's pixels; a halo reaches beyond them
        std::uint32_t* pixels = nullptr;  // 0xAARRGGBB, premultiplied
        bool opaque = false;

        int width() const { return static_cast<int>(box.width); }
        int height() const { return static_cast<int>(box.height); }
    };

    PictureCache(const ContentFiles& content, Crew& crew);

    // Makes all the list's bitmaps ready, decoding the missing ones side by side. Throws ContentError.
    void prepare(const DisplayList& list);
    // Good until the next prepare().
    Bitmap of(const Sprite& sprite);
    // The part of its picture's plane that a sprite covers, whether it is decoded or not.
    Rect boxOf(const Sprite& sprite) const { return boxOf(Key{sprite.picture, sprite.glow}); }

private:
    using Key = std::pair<PictureId, std::optional<Glow>>;
    struct Entry {
        std::size_t start = 0;  // in the block
        std::size_t size = 0;
        bool opaque = false;
        std::uint64_t lastList = 0;  // that showed it
        std::size_t lastSeenAt = 0;  // as pixelsDecoded_ stood then
        int returns = 0;             // how often it has come back onto the screen
    };

    Rect boxOf(const Key& key) const;
    std::size_t sizeOf(const Key& key) const;
    void load(std::vector<Key> keys);
    void makeRoom(std::size_t pixels);
    void closeGaps();

    const ContentFiles& content_;
    Crew& crew_;
    std::vector<std::uint32_t> block_;
    std::size_t used_ = 0;  // pixels
    std::map<Key, Entry> entries_;
    std::uint64_t lists_ = 0;
    std::size_t pixelsDecoded_ = 0;
};

}  // namespace mossgate
