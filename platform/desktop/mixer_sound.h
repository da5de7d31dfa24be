#pragma once

#include <SDL_mixer.h>

#include <filesystem>

#include "platform/desktop/sdl.h"
#include "platform/services/services.h"

namespace mossgate {

// Silent where there is no audio device.
class MixerSound : public Sound {
public:
    // Throws ContentError if the track is missing or damaged.
    explicit MixerSound(const std::filesystem::path& track);
    ~MixerSound() override;

    void playMusic() override;
    void stopAll() override;

private:
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace mossgate
