#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// The way out of a room. Once the clip is sent to `from`, the room stays on its scene, and the clip rests on each frame
// for that frame's delay. The level ends a moment after the frame that follows them.
struct ExitAnimation {
    int from = 2;
    std::vector<Millis> delays{};

    void operator()(const Cue& cue) const;
};

// For an exit that runs in its own way: from the first the room stays on its scene, and the second ends the level
// after the usual moment.
void beginEnding(const Cue& cue);
void endLevel(const Cue& cue);

}  // namespace mossgate
