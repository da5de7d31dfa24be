#pragma once

#include <functional>
#include <vector>

namespace mossgate {

class randomNumber {
public:
    // Each number from lo to hi once, in random order; none if hi is below lo. `random` is uniform in [0, 1).
    // The order is not uniform: at each draw the lowest and the highest number left are half as likely as the others.
    static std::vector<int> generateRandom(int lo, int hi, const std::function<double()>& random);
};

}  // namespace mossgate
