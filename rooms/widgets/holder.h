#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// A socket, hole or keyhole that takes one item at a press. A slot device is one or more of these in a row. It keeps
// no state: its look comes from its flag.
struct Holder {
    std::string part;  // takes the press
    Condition fits;    // the item is selected, and whatever else it asks for
    Flag filled;
    Steps spend;             // takes the item from the player
    std::string picture{};   // the clip that shows it filled; by default the device itself
    int empty = 1;           // the device's frame on which it waits
    int full = 2;            // the picture's frame
    bool clearsGlow = true;  // at every press, whether the item fits or not
    Steps then{};

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
