#pragma once

#include <array>

#include "rooms/core/script.h"

namespace mossgate {

// A clock whose hands turn after the finger, about the clip's origin. A hand is set when it is let go with its tip on
// its mark while the gate holds; nothing shows it, and nothing snaps.
struct ClockHands {
    struct Hand {
        std::string_view name;
        std::string_view tip;   // a child of the hand
        std::string_view mark;  // a child of the clock
        double drawnAt = 0;     // where it points at rotation 0: degrees clockwise from the x axis
    };

    std::array<Hand, 2> hands;
    Condition gate{};
    Steps effect{};  // a moment after both are set, also if the scene has been left meanwhile

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
