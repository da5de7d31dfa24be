#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace mossgate {

template <auto release>
struct SdlRelease {
    template <class T>
    void operator()(T* pointer) const {
        release(pointer);
    }
};

template <class T, auto release>
using SdlOwned = std::unique_ptr<T, SdlRelease<release>>;

using SdlSurface = SdlOwned<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = SdlOwned<SDL_Texture, SDL_DestroyTexture>;
using SdlRenderer = SdlOwned<SDL_Renderer, SDL_DestroyRenderer>;

// Passes on what SDL created, or throws with SDL's reason.
template <class T>
T* created(T* pointer, const char* what) {
    if (!pointer) throw std::runtime_error(std::string("cannot create ") + what + ": " + SDL_GetError());
    return pointer;
}

}  // namespace mossgate
