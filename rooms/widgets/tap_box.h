#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// A container that a tap on its own button opens. One with several buttons is several of these in one row.
struct TapBox {
    std::string_view button;
    ClipEvent event = ClipEvent::click;
    std::optional<Flag> opened{};  // set by the tap; the box is created open from then on
    int closed = 1;
    int open = 2;
    bool plays = false;  // there from the next frame on, instead of jumping
    Steps holds{};       // the open frame's script

    void operator()(const Cue& cue) const;
};

// A tap unfolds it, and its open frame records that the clue was read.
using CluePaper = TapBox;

}  // namespace mossgate
