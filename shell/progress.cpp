#include "shell/progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mossgate {
namespace {

constexpr std::int32_t largestCount = std::numeric_limits<std::int32_t>::max();
constexpr const char* selectCntKey = "selectCnt";

std::string scoreKey(int level) {
    return numbered("gameScore", level);
}

std::string timeKey(int level) {
    return numbered("timeCount", level);
}

}  // namespace

Progress::Progress(Storage& storage) : store_(storage, "Mossgate") {
    loadSelectCnt();
    final_refresh();
}

Progress::Totals Progress::totalScrCalculation() const {
    Totals totals;
    for (const Level& level : levels_) {
        totals.overallScore += level.gameScore;
        totals.overallTime += level.timeCount;
    }
    return totals;
}

void Progress::timerFunc(int level) {
    std::int32_t& count = levels_.at(level - 1).timeCount;
    if (count < largestCount) ++count;
}

void Progress::scoreFunc(int level) {
    Level& ended = levels_.at(level - 1);
    ended.gameScore = ended.timeCount > 0 ? static_cast<std::int32_t>(50000.0 / ended.timeCount * 100) : 0;
    ended.scoredTime = ended.timeCount;
}

void Progress::incFunc(int lev) {
    // On the store as it is now, so that what another copy of the game saved meanwhile stays. If the store cannot be
    // written, the game goes on from memory and the next level's end tries again.
    store_.update([&] {
        if (selectCnt_ < levelCount) {
            loadSelectCnt();
            selectCnt_ = std::clamp(lev + 1, selectCnt_, levelCount);
            store_.set(selectCntKey, selectCnt_);
        }
        for (int number = 1; number <= levelCount; ++number) {
            Level& level = levels_[number - 1];
            // A time stored without a score is that of an abandoned attempt, and gives way to the time of the real one.
            if (level.gameScore > 0 && !storedCount(scoreKey(number))) store_.set(timeKey(number), level.scoredTime);
            keepFirst(scoreKey(number), level.gameScore);
            keepFirst(timeKey(number), level.timeCount);
        }
    });
}

void Progress::final_refresh() {
    for (int number = 1; number <= levelCount; ++number) {
        Level& level = levels_[number - 1];
        level.gameScore = storedCount(scoreKey(number)).value_or(level.gameScore);
        level.timeCount = storedCount(timeKey(number)).value_or(level.timeCount);
    }
}

std::optional<std::int32_t> Progress::stored(const std::string& key, std::int32_t least, std::int32_t most) const {
    const std::optional<double> value = store_.get(key);
    if (!value || *value < least || *value > most || *value != std::trunc(*value)) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int32_t> Progress::storedCount(const std::string& key) const {
    return stored(key, 1, largestCount);
}

// Levels never close again, though the store may lag behind memory after a save that failed.
void Progress::loadSelectCnt() {
    selectCnt_ = std::max(selectCnt_, stored(selectCntKey, openAtFirst, levelCount).value_or(openAtFirst));
}

void Progress::keepFirst(const std::string& key, std::int32_t& value) {
    if (value <= 0) return;
    value = storedCount(key).value_or(value);
    store_.set(key, value);
}

}  // namespace mossgate
