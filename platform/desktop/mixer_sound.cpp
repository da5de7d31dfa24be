#include "platform/desktop/mixer_sound.h"

#include <ogg/ogg.h>

#include <fstream>

#include "platform/stage/library.h"

namespace mossgate {
namespace {

constexpr int sampleRate = 44'100;
// Nothing has to sound on cue, so a long buffer lets the audio thread sleep more.
constexpr int bufferSamples = 8192;

// The mixer would play a damaged track as far as it goes. Each Ogg page has a checksum, and the last says that it is.
bool isWholeOgg(std::ifstream& file) {
    constexpr long chunk = 1 << 16;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bool ended = false;
    for (int status = 0; status >= 0 && !ended;) {
        ogg_page page;
        status = ogg_sync_pageout(&sync, &page);
        if (status > 0) ended = ogg_page_eos(&page);
        if (status != 0) continue;
        if (file.read(ogg_sync_buffer(&sync, chunk), chunk).gcount() == 0) break;
        ogg_sync_wrote(&sync, file.gcount());
    }
    ogg_sync_clear(&sync);
    return ended;
}

}  // namespace

MixerSound::MixerSound(const std::filesystem::path& track) {
    std::ifstream file(track, std::ios::binary);
    if (!file) throw ContentError(track.string() + " is missing");
    if (!isWholeOgg(file)) throw ContentError(track.string() + " is damaged");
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
