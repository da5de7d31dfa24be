#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace mossgate {

template <auto release>
struct Release {
    template <class T>
    void operator()(T* pointer) const {
        release(pointer);
    }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Passes on what SDL created, or throws with SDL's reason.
template <class T>
T* created(T* pointer, const char* what) {
    if (!pointer) throw std::runtime_error(std::string("cannot create ") + what + ": " + SDL_GetError());
    return pointer;
}

}  // namespace mossgate
