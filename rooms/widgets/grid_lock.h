#pragma once

#include "rooms/widgets/dial_lock.h"

namespace mossgate {

// A grid of cells that each go one frame on when pressed. A row that shows its pattern freezes, and the lock opens when
// all have. Like a dial lock it keeps no state but its cells' frames, so it resets when its scene is left.
struct GridLock {
    static constexpr int anyFrame = 0;

    struct Row {
        Parts cells;
        std::vector<int> pattern;   // a frame for each cell
        bool freezesWhole = false;  // the cells that may show any frame, too
    };

    std::vector<Row> rows;
    int frames = 0;    // of each cell
    Condition gate{};  // until it holds, a press turns nothing
    Flag solved;       // set before the effect; a solved lock is not armed
    Millis delay = 100ms;
    Steps effect{};  // runs once, also if the scene has been left meanwhile

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
