#include "platform/desktop/mixer_sound.h"

#include "platform/stage/library.h"

namespace mossgate {
namespace {

constexpr int sampleRate = 44'100;
// Nothing has to sound on cue, so a long buffer lets the audio thread sleep more.
constexpr int bufferSamples = 8192;

}  // namespace

MixerSound::MixerSound(const std::filesystem::path& track) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(track, ignored)) throw ContentError(track.string() + " is missing");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) != 0) return;
    music_.reset(Mix_LoadMUS(track.c_str()));
    if (music_) return;
    Mix_CloseAudio();
    throw ContentError(track.string() + " is damaged");
}

MixerSound::~MixerSound() {
    if (!music_) return;
    music_.reset();
    Mix_CloseAudio();
}

void MixerSound::playMusic() {
    if (music_) Mix_PlayMusic(music_.get(), /*loops=*/-1);
}

void MixerSound::stopAll() {
    if (music_) Mix_HaltMusic();
}

}  // namespace mossgate
