#pragma once

#include <map>

#include "platform/desktop/content_files.h"
#include "platform/desktop/sdl.h"
#include "platform/stage/drawing.h"

namespace mossgate {

// Throws ContentError if the bytes are not that picture.
Image decode(const std::vector<unsigned char>& webp, const Picture& picture);

// Decodes pictures when they are first shown, and lets go of the longest unseen when they take too much room.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, const ContentFiles& content) : renderer_(renderer), content_(content) {}

    // Makes all the list's textures ready, decoding the missing ones side by side.
    void prepare(const DisplayList& list);

    struct Texture {
        SdlTexture texture;
        Rect box;  // in its picture's pixels; a halo reaches beyond them
        bool opaque = false;
        std::uint64_t lastUse = 0;
    };
    const Texture& of(const Sprite& sprite) const { return textures_.at({sprite.picture, sprite.glow}); }

private:
    using Key = std::pair<PictureId, std::optional<Glow>>;

    void makeRoom(double pixels);
    void upload(const Key& key, const Image& image);

    SDL_Renderer* renderer_;
    const ContentFiles& content_;
    std::map<Key, Texture> textures_;
    std::uint64_t use_ = 0;
};

}  // namespace mossgate
