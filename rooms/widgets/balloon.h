#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// One view of a balloon: whole on frame 1, bursting on 2 and 3, and gone on 4. All its views share two flags.
struct Balloon {
    static constexpr int gone = 4;

    std::string part;
    Flag pricked;  // from the press on, so that no other view can start a second pop
    Flag popped;   // once the pop is over, wherever the player is by then
    Condition pinReady;
    bool clearsGlow = true;  // at every press
    Steps onPrick{};
    Steps afterPop{};
    Steps leaves{};  // the last frame's script

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
