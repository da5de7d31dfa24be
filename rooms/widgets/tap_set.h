#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// A frame with switches s1, s2 ... that must each be pressed once, in any order. Which were pressed is forgotten with
// the frame. A box with several stages is several of these in one row.
struct TapSet {
    int frame = 0;
    int switches = 0;
    bool lights = false;  // each switch lights its lamp: ss1, ss2 ...
    Steps effect{};       // once all are pressed

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
