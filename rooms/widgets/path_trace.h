#pragma once

#include "rooms/widgets/dial_lock.h"

namespace mossgate {

// A path to trace in one stroke. A ball `redball` follows the finger and draws a line in `mc`; it must touch the
// checkpoints in their order and be let go on the goal. A barrier undoes what has been passed, but the stroke goes on.
// The ball is tested only where the pointer is reported, so the content's checkpoints have to be large.
struct PathTrace {
    Parts starts;
    Parts checkpoints;
    Parts barriers;
    std::string_view goal;
    Steps effect{};  // a moment after the release, also if the clip is gone by then

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
