/*
 * Checks generateRandom with a source that repeats one draw, so that each order can be worked out
 * by hand.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

#include <limits>

namespace mossgate {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> shuffled(int lo, int hi, double draw) {
    return randomNumber::generateRandom(lo, hi, [draw] { return draw; });
}

TEST(Shuffle, DrawsTheNearestEntryOfThoseLeftWithHalvesRoundedUp) {
    EXPECT_THAT(shuffled(1, 4, 0), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(shuffled(1, 4, 0.999999), ElementsAre(4, 3, 2, 1));
    // A draw of 0.5 over four entries gives 0.5 * 3 = 1.5, rounded up to index 2, the 3. Of 1, 2,
    // 4 it takes index 1, the 2; of 1, 4 the half rounds up to the 4.
    EXPECT_THAT(shuffled(1, 4, 0.5), ElementsAre(3, 2, 4, 1));
    // The bias: of three entries, the middle one has the middle half of the draws.
    EXPECT_EQ(shuffled(1, 3, 0.249).front(), 1);
    EXPECT_EQ(shuffled(1, 3, 0.25).front(), 2);
    EXPECT_EQ(shuffled(1, 3, 0.749).front(), 2);
    EXPECT_EQ(shuffled(1, 3, 0.75).front(), 3);
}

TEST(Shuffle, TakesAnyRange) {
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_THAT(shuffled(1, 1, 0.9), ElementsAre(1));
    EXPECT_THAT(shuffled(5, 4, 0.9), IsEmpty());
    // A counter stepped past the upper end would overflow here.
    EXPECT_THAT(shuffled(most - 1, most, 0), ElementsAre(most - 1, most));
}

}  // namespace
}  // namespace mossgate
