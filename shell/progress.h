#pragma once

#include <array>
#include <cstdint>

#include "platform/services/store.h"
#include "shell/room_contract.h"

namespace mossgate {

// The open levels, each level's time and score, and their saving. Levels count from 1, times are in seconds.
class Progress {
public:
    // Wider than a level's values, since the store may hold five of the largest.
    struct Totals {
        std::int64_t overallScore = 0;
        std::int64_t overallTime = 0;
    };

    explicit Progress(Storage& storage);

    int selectCnt() const { return selectCnt_; }  // levels 1 to this one are open
    std::int32_t timeCount(int level) const { return levels_.at(level - 1).timeCount; }
    std::int32_t gameScore(int level) const { return levels_.at(level - 1).gameScore; }
    Totals totalScrCalculation() const;

    // Counts one second. Nothing resets a level's time: another attempt counts on.
    void timerFunc(int level);
    void scoreFunc(int level);

    // Opens the level after `lev` and saves all five levels. What was stored first stays for good, and comes back
    // into memory.
    void incFunc(int lev);
    // Takes back the scores and times that the store holds.
    void final_refresh();

private:
    static constexpr int openAtFirst = 3;

    struct Level {
        std::int32_t timeCount = 0;
        std::int32_t gameScore = 0;
        std::int32_t scoredTime = 0;  // the time that earned gameScore in this run
    };

    // Nothing, unless the store holds a whole number within the limits: anyone may have edited it.
    std::optional<std::int32_t> stored(const std::string& key, std::int32_t least, std::int32_t most) const;
    std::optional<std::int32_t> storedCount(const std::string& key) const;
    void loadSelectCnt();
    void keepFirst(const std::string& key, std::int32_t& value);

    Store store_;
    int selectCnt_ = openAtFirst;
    std::array<Level, levelCount> levels_{};
};

}  // namespace mossgate
