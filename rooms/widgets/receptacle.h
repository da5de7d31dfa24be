#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// A clip that takes an item. It waits with its use target armed; the room's use rule sends it to the next frame, from
// where it goes on to its done frame. Created again after that, it shows the done frame at once.
// A receptacle with stages is several of these in one row, each waiting on the done frame of the one before.
struct Receptacle {
    enum class Motion { blocked, stepped, played };  // stepped with the input blocked, without, or at the frame rate

    int target = 0;            // 0 for a view twin, or if something else arms it
    Condition used = never();  // never, if the scene's script restores it
    int waiting = 1;
    int done = 0;
    Motion motion = Motion::blocked;
    Millis step = 300ms;
    Steps offers{};  // the done frame's script

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
