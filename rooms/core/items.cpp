/*
 * Builds the steps that let the player take items out of a scene, and those that change what the
 * inventory shows. A press hides the spot, sets the taken flag and then adds the item. The flags
 * are the lasting record, because a scene's clips are new at each entry and its spots are hidden
 * again from them. Items collected in pieces go the same way, with one flag to a piece.
 */
#include "rooms/core/items.h"

#include <numeric>

#include "rooms/core/room.h"

namespace mossgate {
namespace {

// Hides each spot whose flag is set, and hands it to `arm`.
template <class Arm>
void restoreSpots(const Clip& holder, Room& room, std::string_view name, FlagFamily taken,
                  const std::vector<int>& numbers, const Arm& arm) {
    // A taken spot is armed as well; the press handlers test the flag before they add anything.
    for (const int number : numbers) {
        const Clip spot = holder[numbered(name, number)];
        if (room.has(taken(number))) spot.hide();
        arm(spot, number);
    }
}

void leaveUnarmed(const Clip&, int) {}

// With first 2 and last 5 the list gets four places, filled with 2, 3, 4 and 5.
std::vector<int> orAllOf(const CounterItem& counter, std::vector<int> pieces) {
    if (!pieces.empty()) return pieces;
    pieces.resize(counter.last - counter.first + 1);
    std::iota(pieces.begin(), pieces.end(), counter.first);
    return pieces;
}

void showCount(Room& room, const CounterItem& counter) {
    if (counter.countText.empty()) return;
    room.inventory().icon(counter.item)[counter.countText].setText(std::to_string(counter.held(room)));
}

void pickUpPiece(Room& room, const Clip& spot, const CounterItem& counter, int piece) {
    spot.hide();
    if (room.has(counter.taken(piece))) return;
    room.set(counter.taken(piece));
    // The flag has to be set by now, because the count is read from the flags: with two pieces
    // taken before and none spent, this shows 3.
    showCount(room, counter);
    if (!counter.light.empty()) room.inventory().icon(counter.item)[numbered(counter.light, piece)].setAlpha(1);
    room.inventory().add(counter.item);
}

}  // namespace

Step offer(std::vector<int> items, std::string inside) {
    return [=](const Cue& cue) {
        Room& room = cue.room;
        // The press handler outlives this step, so it copies the spot and the item's number; only
        // the room is held by reference.
        restoreSpots(
            cue[inside], room, room.values().spot, room.values().taken, items,
            [&](const Clip& spot, int item) { spot.onPress([&room, spot, item] { pickUp(room, spot, item); }); });
    };
}

Step mirror(std::vector<int> items, std::string inside) {
    return [=](const Cue& cue) {
        restoreSpots(cue[inside], cue.room, cue.room.values().spot, cue.room.values().taken, items, leaveUnarmed);
    };
}

void pickUp(Room& room, const Clip& spot, int item) {
    const Room::Values& values = room.values();
    spot.hide();
    if (room.has(values.taken(item))) return;
    room.set(values.taken(item));
    room.inventory().add(item);
    // These steps run on behalf of the room, so their paths start from the room's clip and not
    // from the spot.
    if (values.afterPickUp.count(item) > 0) values.afterPickUp.at(item).run(room.cue());
}

Step discard(int item) {
    return [=](const Cue& cue) { cue.room.inventory().remove(item); };
}

Step hideIcon(int item) {
    return [=](const Cue& cue) { cue.room.inventory().hideIcon(item); };
}

Step showIcon(int item) {
    return [=](const Cue& cue) { cue.room.inventory().showIcon(item); };
}

void glowfun(const Cue& cue) {
    cue.room.inventory().clearGlow();
}

int CounterItem::held(Room& room) const {
    return room.countSet(taken, first, last) - room.piecesSpent(item);
}

Step offerPieces(CounterItem counter, std::vector<int> pieces, std::string inside) {
    return [=, numbers = orAllOf(counter, pieces)](const Cue& cue) {
        Room& room = cue.room;
        restoreSpots(cue[inside], room, counter.piece, counter.taken, numbers, [&](const Clip& spot, int piece) {
            spot.onPress([&room, spot, counter, piece] { pickUpPiece(room, spot, counter, piece); });
        });
    };
}

Step mirrorPieces(CounterItem counter, std::vector<int> pieces, std::string inside) {
    return [=, numbers = orAllOf(counter, pieces)](const Cue& cue) {
        restoreSpots(cue[inside], cue.room, counter.piece, counter.taken, numbers, leaveUnarmed);
    };
}

Step spendPiece(CounterItem counter) {
    return [=](const Cue& cue) {
        // The taken flags are left alone, so a spent piece does not come back to its scene and
        // allTaken() still holds.
        ++cue.room.piecesSpent(counter.item);
        showCount(cue.room, counter);
    };
}

Condition allTaken(CounterItem counter) {
    return allSet(counter.taken, counter.first, counter.last);
}

Condition piecesHeld(CounterItem counter, int count) {
    // The match is exact: with 3 held, a count of 2 fails.
    return Condition([=](const Cue& cue) { return counter.held(cue.room) == count; });
}

}  // namespace mossgate
