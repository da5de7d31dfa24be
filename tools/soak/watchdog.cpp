/*
 * Tests a running game against rules that hold whatever the input, and throws at the first one
 * broken. The timer check compares the game with what the previous call recorded, so it depends on
 * being called in step with play; the others judge only the present state.
 */
#include "tools/soak/watchdog.h"

#include "tools/playtest/moves.h"

namespace mossgate {
namespace {

bool isInventoryOrShell(std::string_view path) {
    return path.starts_with("inventory") || path.starts_with("storagedevice") || path.ends_with("_inv") ||
           path.starts_with("options");
}

}  // namespace

void Watchdog::checkAfterInput() {
    if (player_.device().musicCopies > 1) throw Violation("two copies of the music play");
    checkTimers();
    if (player_.room()) checkInventory();
}

// One timer counts its seconds a second apart. A second timer cannot hide between them.
void Watchdog::checkTimers() {
    const Millis now = player_.stage().now();
    const std::int64_t seconds = player_.game().root().progress().totalScrCalculation().overallTime;
    if (const std::int64_t ticks = seconds - seconds_; ticks > 0) {
        // With one timer, the last of these seconds comes at least that many seconds after the
        // previous one. If a second is first seen between checks at 10.0 and 10.4, it came no
        // earlier than 10.0, so another seen by 10.9 needs a second timer.
        if (now - lastTickNotBefore_ < ticks * 1s) throw Violation("more than one level timer runs");
        lastTickNotBefore_ = checkedAt_ + (ticks - 1) * 1s;
    }
    seconds_ = seconds;
    checkedAt_ = now;
}

void Watchdog::checkInventory() {
    const std::vector<int> held = player_.held();
    const Clip container = moves::iconOf(player_, 1).parent();
    std::vector<Clip> icons;
    for (int slot = 1; const int item : held) {
        icons.push_back(moves::iconOf(player_, item));
        // The order of the held items decides their slots: if 7 and 3 are held, 7 belongs on pos1
        // and 3 on pos2.
        if (icons.back().position() != container.find(numbered("pos", slot++)).position()) {
            throw Violation(numbered("this item's icon is not on its slot: ", item));
        }
    }
    for (const Clip& clip : container.children()) {
        if (!clip.armed() || !clip.visible() || std::ranges::count(icons, clip) > 0) continue;
        // An armed icon that is not held may stay visible as long as it lies wholly off the stage.
        if (clip.bounds().overlaps(stageRect)) throw Violation(std::string(clip.name()) + " shows, but is not held");
    }
}

void Watchdog::checkAtRest() {
    const auto seen = player_.visibleClips();
    const auto leadsOn = [&](const Player::Sighting& s) { return !isInventoryOrShell(s.path) && player_.live(s.clip); };
    if (std::none_of(seen.rbegin(), seen.rend(), leadsOn)) {
        throw Violation("nothing leads on from " + std::string(player_.scene()));
    }

    const auto away =
        std::ranges::count_if(player_.held(), [&](int item) { return !moves::iconOf(player_, item).visible(); });
    // One held item may be hidden while there is a close button, and none otherwise.
    if (away > (moves::closeButton(player_) ? 1 : 0)) throw Violation("a held item's icon stays hidden");
}

}  // namespace mossgate
