#pragma once

#include "rooms/widgets/dial_lock.h"

namespace mossgate {

// Tiles that each have every piece of a picture as their frames, dealt anew at each creation. Two taps swap two tiles'
// pieces; the first leaves no mark. It is solved when the first tile shows frame 1, the second frame 2, and so on.
struct TileSwap {
    Parts tiles;
    Steps atOnce{};
    Steps effect{};  // after a look at the whole picture, also if the scene has been left meanwhile

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
