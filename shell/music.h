#pragma once

#include "platform/services/services.h"

namespace mossgate {

// The one looping track, and the player's switch for it. The switch is not saved: each launch has the sound on.
class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    // Does nothing while muted, or while the track plays: systems report activations in any number.
    void start();
    void stopAll();

    bool muted() const { return pauseSoundVar_; }
    void setMuted(bool muted);

private:
    Sound& sound_;
    bool pauseSoundVar_ = false;
    bool playing_ = false;
};

}  // namespace mossgate
