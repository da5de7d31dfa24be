/*
 * Deals the tiles and swaps two of them at every second tap. The tiles' handlers share one Board,
 * which keeps the first tap in waiting and, once the frames run in order, disarms the tiles and
 * starts both effects.
 */
#include "rooms/widgets/tile_swap.h"

#include <utility>

#include "nature/random_number.h"
#include "rooms/core/room.h"

namespace mossgate {
namespace {

constexpr Millis effectDelay = 700ms;

struct Board {
    TileSwap puzzle;
    std::vector<Clip> tiles;
    Clip waiting{};  // the first tile of a pair

    void deal(RoomHost& host) const {
        const int count = static_cast<int>(tiles.size());
        const std::vector<int> genArray = randomNumber::generateRandom(1, count, [&host] { return host.random(); });
        for (int k = 0; k < count; ++k) tiles[k].goTo(genArray[k]);
    }

    bool sorted() const {
        int frame = 0;
        return std::all_of(tiles.begin(), tiles.end(), [&](const Clip& tile) { return tile.frame() == ++frame; });
    }

    void press(const Cue& cue, const Clip& tile) {
        // The exchange empties waiting, so the tap after this one begins a new pair. Tapping the
        // same tile twice swaps it with itself and changes nothing.
        if (const Clip first = std::exchange(waiting, {})) {
            const int piece = first.frame();
            first.goTo(tile.frame());
            tile.goTo(piece);
        } else {
            waiting = tile;
        }
        // Tested after a first tap too, so a board dealt in order is solved by one tap.
        if (!sorted()) return;

        for (const Clip& each : tiles) each.disarm();
        later(effectDelay, puzzle.effect)(cue);
        puzzle.atOnce.run(cue);
    }
};

}  // namespace

void TileSwap::operator()(const Cue& cue) const {
    const auto board = std::make_shared<Board>(Board{*this, tiles.of(cue.self)});
    board->deal(cue.room.host());
    for (const Clip& tile : board->tiles) {
        tile.onPress([board, &room = cue.room, self = cue.self, tile] { board->press({room, self}, tile); });
    }
}

}  // namespace mossgate
