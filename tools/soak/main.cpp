/*
 * Plays many seeded games of each chosen room on all processors and reports those that fail.
 * Worker threads draw game numbers from a shared counter, play each game on their own, and add its
 * result to shared totals under a lock. Replays go to the standard output, while failures and
 * totals go to the standard error, so a redirected output holds only scripts.
 */
#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "tools/soak/rough_player.h"

namespace mossgate {
namespace {

constexpr const char* usage = R"(usage: soak GAMES [LEVEL [FIRST-SEED]]

Plays so many games of each room, or of that level, with bursts of random input. The first failure of a room is
printed on the standard output as a playtest script that replays it.)";

void printReplay(int level, std::uint32_t seed, const RoughGame& game) {
    std::cout << "# " << game.failure << "\n# mkdir -p save && echo '" << allLevelsOpen << "' >save/Mossgate.json\n"
              << "# playtest --level " << level << " --seed " << seed << " --save-dir save THIS-FILE\n";
    for (const std::string& line : game.input) std::cout << line << '\n';
    std::cout << "look" << std::endl;
}

bool soak(int level, std::uint32_t firstSeed, std::uint32_t games) {
    const auto walkthrough = readScript(numbered(MOSSGATE_WALKTHROUGHS "/room", level) + ".play");
    std::atomic<std::uint32_t> next = 0;
    std::mutex tally;
    std::size_t inputs = 0;
    int bursts = 0;
    int failures = 0;

    const auto work = [&] {
        // Each fetch hands a number to one worker alone, so no seed is played twice in a room.
        // With 100 games, numbers 0 to 99 are played and each worker stops at its first number of
        // 100 or more.
        for (std::uint32_t number = next++; number < games; number = next++) {
            const RoughGame game = playRoughly(level, walkthrough, firstSeed + number);
            // Taken only after the game is over, so games run in parallel; it guards the totals
            // and keeps reports from mixing.
            const std::lock_guard lock(tally);
            inputs += game.input.size();
            bursts += game.bursts;
            if (game.failure.empty()) continue;
            if (++failures == 1) printReplay(level, firstSeed + number, game);
            std::cerr << "room " << level << ", seed " << firstSeed + number << ": " << game.failure << '\n';
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, and at least one worker is
    // needed.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them, so the totals below are read only after the last worker
    // has finished.
    workers.clear();

    std::cerr << "room " << level << ": " << games << " games, " << bursts << " bursts, " << inputs << " inputs, "
              << failures << " failures\n";
    return failures == 0;
}

}  // namespace
}  // namespace mossgate

int main(int argc, char** argv) try {
    using namespace mossgate;
    const int games = argc > 1 ? std::atoi(argv[1]) : 0;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    const int firstSeed = argc > 3 ? std::atoi(argv[3]) : 1;
    if (argc > 4 || games < 1 || only < 0 || only > levelCount) throw std::invalid_argument(usage);

    bool sound = true;
    for (int level = 1; level <= levelCount; ++level) {
        // Unlike &&, this calls soak even after a failure, so the later rooms are still played.
        if (only == 0 || level == only) sound &= soak(level, firstSeed, games);
    }
    return sound ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
