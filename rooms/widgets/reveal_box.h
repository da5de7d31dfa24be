#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// A container that something elsewhere opens. It takes no press while it is closed.
struct RevealBox {
    Condition opened = never();  // never, if the scene's script or a puzzle sends it to its open frame
    int closed = 1;
    int open = 2;
    Steps holds{};  // the open frame's script

    void operator()(const Cue& cue) const {
        onFrame(closed, {when(opened, {toFrame(open)})})(cue);
        onFrame(open, holds)(cue);
    }
};

// A second picture of a clip, in another scene. It follows the same flag, and mirrors what the other offers.
using ViewTwin = RevealBox;

}  // namespace mossgate
