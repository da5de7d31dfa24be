#pragma once

#include "rooms/widgets/dial_lock.h"

namespace mossgate {

// A lock whose one piece is dropped on its spots in their order. The piece glides home, to where the content placed it,
// after every drop but the last. A wrong drop starts the order over, and so does leaving the scene.
struct DragOrder {
    std::string_view piece;
    Parts spots;
    Condition gate{};  // tested at the first spot only
    Millis arming = 100ms;
    Millis glide = 500ms;
    Steps solved{};  // at the last drop

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
