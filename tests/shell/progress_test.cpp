/*
 * Tests how level times, scores and the highest open level are counted, saved and read back, using
 * a storage held in memory. Seconds are added one at a time; a finished level then turns its time
 * into a score and, unless it is the last, opens the next level and saves. Building a second
 * `Progress` on the same storage stands for a restart or for another running copy. The tests also
 * cover bad stored values, failing saves and numbers at the edge of their range.
 */
#include "shell/progress.h"

#include <gtest/gtest.h>

#include <cctype>

#include "tools/playtest/headless.h"

namespace mossgate {
namespace {

// Plays without finishing: the time grows, but no score is made and nothing is saved.
void spend(Progress& progress, int level, int seconds) {
    for (int i = 0; i < seconds; ++i) progress.timerFunc(level);
}

// The score must come before `incFunc`, which does the saving. The last level skips that call, so
// its result stays in memory until another level's end stores it.
void finish(Progress& progress, int level, int seconds) {
    spend(progress, level, seconds);
    progress.scoreFunc(level);
    if (level < levelCount) progress.incFunc(level);
}

// Spaces and quotes are dropped so that the comparison does not depend on how the JSON is laid
// out. The parameter is `unsigned char` because `isspace` is undefined for negative values.
std::string saved(MemoryStorage& storage) {
    std::string text = storage.texts["Mossgate"];
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) || c == '"'; });
    return text;
}

TEST(Progress, ScoresFiveMillionOverTheSecondsRoundedDown) {
    // For 3 s, 5,000,000 / 3 = 1,666,666.67 is cut to 1,666,666. Zero seconds give 0 and must not
    // lead to a division by zero.
    for (const auto& [seconds, score] : {std::pair{0, 0}, {1, 5'000'000}, {3, 1'666'666}, {100, 50'000}}) {
        MemoryStorage storage;
        Progress progress(storage);
        finish(progress, 1, seconds);
        EXPECT_EQ(progress.gameScore(1), score) << seconds << " s";
    }
}

TEST(Progress, KeepsTheFirstResultForGood) {
    MemoryStorage storage;
    Progress progress(storage);
    finish(progress, 1, 100);
    EXPECT_EQ(saved(storage), "{gameScore1:50000,selectCnt:3,timeCount1:100}");

    // The replay in 90 s would be worth 55,555, yet both the first score and its time stay, in
    // memory as well as in the store.
    finish(progress, 1, 90);
    EXPECT_EQ(saved(storage), "{gameScore1:50000,selectCnt:3,timeCount1:100}");
    EXPECT_EQ(progress.gameScore(1), 50000);
    EXPECT_EQ(progress.timeCount(1), 100);
}

TEST(Progress, OpensTheNextLevelAndNeverClosesOne) {
    MemoryStorage storage;
    Progress progress(storage);
    // The result is the larger of the old value and the finished level plus 1: level 1 after level
    // 3 leaves 4, and level 3 after level 4 leaves 5.
    for (const auto& [level, open] : {std::pair{2, 3}, {3, 4}, {1, 4}, {4, 5}, {3, 5}}) {
        finish(progress, level, 10);
        EXPECT_EQ(progress.selectCnt(), open) << "after level " << level;
        EXPECT_EQ(Progress(storage).selectCnt(), open) << "restarted after level " << level;
    }
}

TEST(Progress, StoresAFirstScoreWithItsOwnTimeNotAnAbandonedAttempts) {
    MemoryStorage storage;
    Progress progress(storage);
    spend(progress, 2, 5);
    spend(progress, 5, 5);
    finish(progress, 1, 100);
    EXPECT_EQ(saved(storage), "{gameScore1:50000,selectCnt:3,timeCount1:100,timeCount2:5,timeCount5:5}");

    // The abandoned 5 s count towards the attempt: 5 + 595 = 600 s, and 5,000,000 / 600 gives
    // 8333. The stored 5 is replaced because level 2 had no score yet.
    finish(progress, 2, 595);
    EXPECT_EQ(progress.timeCount(2), 600);

    // Level 5's result waits in memory for another level's end, and Again brings the stored 5 s back meanwhile.
    finish(progress, 5, 195);
    // Level 5 stands at 5 + 195 = 200 s, worth 25,000. The refresh must not lose this result,
    // although the store still holds 5 s.
    progress.final_refresh();
    finish(progress, 1, 10);
    EXPECT_EQ(saved(storage),
              "{gameScore1:50000,gameScore2:8333,gameScore5:25000,selectCnt:3,"
              "timeCount1:100,timeCount2:600,timeCount5:200}");
}

TEST(Progress, IgnoresAndReplacesStoredNumbersThatCannotBeRight) {
    // Zero, a negative, a fraction, one more than the largest 32-bit integer, and a number far
    // beyond it.
    for (const std::string bad : {"0", "-4", "3.5", "2147483648", "1e300"}) {
        SCOPED_TRACE(bad);
        MemoryStorage storage;
        storage.texts["Mossgate"] =
            "{\"selectCnt\":" + bad + ",\"gameScore1\":" + bad + ",\"timeCount1\":" + bad + ",\"timeCount2\":7}";
        Progress progress(storage);
        EXPECT_EQ(progress.selectCnt(), 3);
        EXPECT_EQ(progress.gameScore(1), 0);
        finish(progress, 1, 100);
        // The good value beside the bad ones, timeCount2, is kept. Level 1 counts from 0, so its
        // 100 s give 50,000.
        EXPECT_EQ(saved(storage), "{gameScore1:50000,selectCnt:3,timeCount1:100,timeCount2:7}");
    }
    // The highest open level runs from 3 to 5; these are the nearest values outside.
    for (const std::string outOfRange : {"2", "6"}) {
        MemoryStorage storage;
        storage.texts["Mossgate"] = "{\"selectCnt\":" + outOfRange + "}";
        EXPECT_EQ(Progress(storage).selectCnt(), 3) << outOfRange;
    }
}

// Something other than a number is not what the game wrote: it is all kept aside, and none of it is used.
TEST(Progress, SetsAsideAStoreThatHoldsAnythingButNumbers) {
    for (const std::string bad : {"\"4\"", "true", "null", "[4]", "{}"}) {
        SCOPED_TRACE(bad);
        MemoryStorage storage;
        const std::string text = "{\"timeCount2\":7,\"selectCnt\":" + bad + "}";
        storage.texts["Mossgate"] = text;
        Progress progress(storage);
        EXPECT_EQ(storage.texts["Mossgate.damaged"], text);
        // The 7 was a valid number, but it is dropped along with the rest, unlike in the test
        // above.
        EXPECT_EQ(progress.timeCount(2), 0);
        finish(progress, 1, 100);
        EXPECT_EQ(saved(storage), "{gameScore1:50000,selectCnt:3,timeCount1:100}");
    }
}

// Each copy saves on the store as the other left it, by the same rules as ever.
TEST(Progress, TwoCopiesOnOneStoreKeepWhatEachSaved) {
    MemoryStorage storage;
    Progress first(storage);
    Progress second(storage);
    finish(second, 3, 600);
    // This copy read the store before level 3 was finished. Its save must add level 1 without
    // erasing that result or lowering selectCnt from 4.
    finish(first, 1, 100);
    EXPECT_EQ(saved(storage), "{gameScore1:50000,gameScore3:8333,selectCnt:4,timeCount1:100,timeCount3:600}");
    EXPECT_EQ(first.selectCnt(), 4);

    // Finishing in 50 s would give 100,000, but the other copy has already stored 50,000 for level
    // 1, and this one has to adopt it.
    finish(second, 1, 50);
    EXPECT_EQ(second.gameScore(1), 50000) << "the first stored score stays";
    EXPECT_EQ(saved(storage), "{gameScore1:50000,gameScore3:8333,selectCnt:4,timeCount1:100,timeCount3:600}");
}

// A save that fails loses nothing: the next one stores what it would have, by the same rules.
TEST(Progress, ASaveThatFailsIsMadeGoodByTheNext) {
    // The defaults let a row such as {1, 100} mean a finished level whose save succeeds.
    struct Play {
        int level;
        int seconds;
        bool saves = true;
        bool finished = true;
    };
    // In the first case level 3 gives 8333 and opens level 4, but that save fails. Finishing level
    // 1 then has to store both results, with selectCnt 4.
    const struct Case {
        std::string name;
        std::string before;
        std::vector<Play> plays;
        std::string after;
        int selectCnt;
        std::int32_t gameScore1;
    } cases[] = {
        {.name = "a level opened stays open",
         .before = R"({"selectCnt":3})",
         .plays = {{3, 600, false}, {1, 100}},
         .after = "{gameScore1:50000,gameScore3:8333,selectCnt:4,timeCount1:100,timeCount3:600}",
         .selectCnt = 4,
         .gameScore1 = 50000},
        {.name = "the first result stays when the level is played again",
         .plays = {{1, 100, false}, {1, 90}},
         .after = "{gameScore1:50000,selectCnt:3,timeCount1:100}",
         .selectCnt = 3,
         .gameScore1 = 50000},
        {.name = "the time of an abandoned attempt still gives way to the finished one's",
         .plays = {{.level = 2, .seconds = 5, .finished = false}, {1, 100, false}, {2, 595}},
         .after = "{gameScore1:50000,gameScore2:8333,selectCnt:3,timeCount1:100,timeCount2:600}",
         .selectCnt = 3,
         .gameScore1 = 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryStorage storage;
        if (!c.before.empty()) storage.texts["Mossgate"] = c.before;
        Progress progress(storage);
        for (const Play& play : c.plays) {
            // Writing is switched for each play separately, so a failed save can be followed by
            // one that works.
            storage.writable = play.saves;
            (play.finished ? finish : spend)(progress, play.level, play.seconds);
        }
        EXPECT_EQ(saved(storage), c.after);
        EXPECT_EQ(progress.selectCnt(), c.selectCnt);
        EXPECT_EQ(progress.gameScore(1), c.gameScore1);
    }
}

TEST(Progress, NeitherCountsNorTotalsOverflow) {
    MemoryStorage storage;
    storage.texts["Mossgate"] =
        R"({"timeCount1": 2147483647, "timeCount2": 2147483647, "gameScore3": 2147483647, "gameScore4": 2})";
    Progress progress(storage);
    spend(progress, 1, 3);
    // Three more seconds leave timeCount1 at the 32-bit maximum instead of wrapping to a negative.
    // The total is 2 x 2,147,483,647, which a signed 32-bit sum could not hold.
    EXPECT_EQ(progress.totalScrCalculation().overallTime, 4'294'967'294);
    // The stored scores add up to 2,147,483,647 + 2, again past the signed 32-bit limit.
    EXPECT_EQ(progress.totalScrCalculation().overallScore, 2'147'483'649);
}

}  // namespace
}  // namespace mossgate
