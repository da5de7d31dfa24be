#pragma once

#include <utility>

#include "rooms/core/script.h"

namespace mossgate {

// The test of a dial lock whose parts sit two by two. Each pair of pictures must be shown by some pair of parts, either
// way round.
struct TilePairs {
    std::vector<std::pair<int, int>> pairs;  // frames, the lower first

    bool operator()(const Cue& cue, const std::vector<int>& frames) const;
};

}  // namespace mossgate
