#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// One frame on, and from the last of `frames` round to `wrapTo`.
inline void stepRound(const Clip& clip, int frames, int wrapTo = 1) {
    clip.goTo(clip.frame() < frames ? clip.frame() + 1 : wrapTo);
}

// A clip that goes one frame on at each tap of its button, round and round.
struct Clicker {
    std::string_view button = "zsy4";
    ClipEvent event = ClipEvent::click;
    int frames = 0;
    int wrapTo = 1;  // after the last frame
    Steps afterTap{};

    void operator()(const Cue& cue) const {
        cue[button].on(event, [clicker = *this, &room = cue.room, self = cue.self] {
            stepRound(self, clicker.frames, clicker.wrapTo);
            clicker.afterTap.run({room, self});
        });
    }
};

}  // namespace mossgate
