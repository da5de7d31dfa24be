#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// Once the clip is sent to `from`, it steps on to `to` and rests there.
struct Animation {
    int from = 2;
    int to = 0;
    Millis step = 300ms;
    bool blocks = true;  // the room's input, meanwhile

    void operator()(const Cue& cue) const;
};

// A frame that goes on to the next after a delay.
Step holdFrame(int frame, Millis delay);

}  // namespace mossgate
