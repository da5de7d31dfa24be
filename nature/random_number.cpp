#include "nature/random_number.h"

#include <cmath>
#include <cstdint>

namespace mossgate {

std::vector<int> randomNumber::generateRandom(int lo, int hi, const std::function<double()>& random) {
    std::vector<int> pool;
    // Counted in 64 bits, so that a range may end on the largest int.
    for (std::int64_t number = lo; number <= hi; ++number) pool.push_back(static_cast<int>(number));

    std::vector<int> drawn;
    drawn.reserve(pool.size());
    while (!pool.empty()) {
        const auto entry = pool.begin() + std::lround(random() * static_cast<double>(pool.size() - 1));
        drawn.push_back(*entry);
        pool.erase(entry);
    }
    return drawn;
}

}  // namespace mossgate
