/*
 * Freezes the rows of a grid as they come to show their patterns and opens the lock once all do.
 * Each press turns one cell and then tests every row again, reading the cells' frames instead of
 * stored progress.
 */
#include "rooms/widgets/grid_lock.h"

#include <algorithm>

#include "rooms/core/room.h"
#include "rooms/widgets/clicker.h"

namespace mossgate {
namespace {

// Says whether the row shows its pattern.
bool freezeIfShown(const GridLock::Row& row, const Clip& grid) {
    const std::vector<Clip> cells = row.cells.of(grid);
    const auto fits = [](const Clip& cell, int frame) { return frame == GridLock::anyFrame || cell.frame() == frame; };
    if (!std::equal(cells.begin(), cells.end(), row.pattern.begin(), row.pattern.end(), fits)) return false;

    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With pattern {2, 0, 3} the middle cell can still be turned, unless freezesWhole is set.
        if (row.freezesWhole || row.pattern[i] != GridLock::anyFrame) cells[i].disarm();
    }
    return true;
}

void turn(const GridLock& lock, const Cue& cue, const Clip& pressed) {
    if (!lock.gate.holds(cue)) return;
    stepRound(pressed, lock.frames);

    bool complete = true;
    // &= does not short-circuit, so rows after an unfinished one are still tested and frozen.
    for (const GridLock::Row& row : lock.rows) complete &= freezeIfShown(row, cue.self);
    // Cells left free can complete the grid again during the delay; testing the flag when it ends
    // keeps the effect to one run.
    if (complete) later(lock.delay, {when(!Condition(lock.solved), {set(lock.solved), when({}, lock.effect)})})(cue);
}

}  // namespace

void GridLock::operator()(const Cue& cue) const {
    cue.self.after(0ms, [lock = std::make_shared<const GridLock>(*this), &room = cue.room, self = cue.self] {
        if (room.has(lock->solved)) return;
        for (const Row& row : lock->rows) {
            for (const Clip& cell : row.cells.of(self)) {
                cell.onPress([lock, &room, self, cell] { turn(*lock, {room, self}, cell); });
            }
        }
    });
}

}  // namespace mossgate
