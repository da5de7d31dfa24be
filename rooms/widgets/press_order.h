#pragma once

#include "rooms/widgets/dial_lock.h"

namespace mossgate {

// Buttons that light up, to be pressed in the order of their parts. A press out of turn starts the sequence over: that
// button stays lit but does not count, even if it is the first.
struct PressOrder {
    Parts buttons;
    Condition gate{};
    Steps effect{};  // at the last press itself

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
