/*
 * Compares the pairs shown with the wanted ones in any order, duplicates counted.
 */
#include "rooms/widgets/tile_pairs.h"

#include <algorithm>

namespace mossgate {

bool TilePairs::operator()(const Cue&, const std::vector<int>& frames) const {
    std::vector<std::pair<int, int>> shown;
    // Frames 5, 2, 3, 4 give (2, 5) and (3, 4).
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) shown.emplace_back(std::minmax(frames[i], frames[i + 1]));
    return std::is_permutation(shown.begin(), shown.end(), pairs.begin(), pairs.end());
}

}  // namespace mossgate
