/*
 * Guards the track with two flags, so that start() acts only when unmuted and not yet playing.
 */
#include "shell/music.h"

namespace mossgate {

void Music::start() {
    if (pauseSoundVar_ || playing_) return;
    playing_ = true;
    sound_.playMusic();
}

void Music::stopAll() {
    playing_ = false;
    sound_.stopAll();
}

void Music::setMuted(bool muted) {
    pauseSoundVar_ = muted;
    if (muted) {
        stopAll();
    } else {
        start();
    }
}

}  // namespace mossgate
