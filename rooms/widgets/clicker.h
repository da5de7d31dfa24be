#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// A clip that goes one frame on at each tap of its button, round and round.
struct Clicker {
    std::string_view button = "zsy4";
    ClipEvent event = ClipEvent::click;
    int frames = 0;
    int wrapTo = 1;  // after the last frame
    Steps afterTap{};

    void operator()(const Cue& cue) const {
        cue[button].on(event, [clicker = *this, &room = cue.room, self = cue.self] {
            self.goTo(self.frame() < clicker.frames ? self.frame() + 1 : clicker.wrapTo);
            clicker.afterTap.run({room, self});
        });
    }
};

}  // namespace mossgate
