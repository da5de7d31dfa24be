/*
 * Gives the garden's items, flags and well padlocks the numbers by which the room's tables refer
 * to them. A prop, its glimpses from other scenes and the gates that depend on it read the same
 * constant, so they change together. Flags of the th family go by item number and those of use by
 * target number; a number used twice within a family would merge two pieces of progress.
 */
#pragma once

#include <array>

#include "rooms/storage/storage_device.h"

// The walled garden's items and flags. content/room5/README.md tells what each looks like.
namespace mossgate::room5 {

using storage::examined;
using storage::markExamined;
using storage::th;
using storage::use;

// ---- Items

inline constexpr int tin = 1;
inline constexpr int jewelledEgg = 2;
inline constexpr int letter = 3;
inline constexpr int beeNote = 4;
inline constexpr int boat = 5;
inline constexpr int hen = 6;
inline constexpr int jamKey = 7;  // the well's four keys are alike, and go by where they are found
inline constexpr int hareKey = 8;
inline constexpr int doveKey = 9;
inline constexpr int tinKey = 10;
inline constexpr int acorn = 11;
inline constexpr int seed = 12;
inline constexpr int candle = 13;
// Has panel 7, not 14. Only items 1 to 6 share their number with their panel.
inline constexpr int sack = 14;
inline constexpr int hammer = 15;
inline constexpr int knife = 16;
inline constexpr int secateurs = 17;
inline constexpr int wateringCan = 18;
inline constexpr int net = 19;
inline constexpr int trowel = 20;
inline constexpr int matches = 21;
inline constexpr int moon = 22;
inline constexpr int basket = 23;
inline constexpr int goldenBall = 24;
inline constexpr int gardenFork = 25;
inline constexpr int bow = 26;
inline constexpr int crank = 27;
inline constexpr int hat = 28;
inline constexpr int leafPress = 30;
inline constexpr int winder = 31;
inline constexpr int sun = 32;
inline constexpr int star = 33;
// Counts number 29 too, which is declared below as the bouquet's item.
inline constexpr int itemCount = 33;

// Eight flowers, one from each pot. Piece 30 is a flower while item 30 is the leaf press, so the
// flowers are recorded through g and not th.
inline constexpr CounterItem bouquet{
    .item = 29, .piece = "thing", .first = 29, .last = 36, .taken = storage::g, .light = "fl"};

// The letter's icon is the one whose child is not called objN.
inline constexpr const char* letterState = "/storagedevice.stobj3.objj3";

// ---- Flags

inline constexpr Flag chestOpen = storage::open(1);
inline constexpr Flag jamCupboardOpen = storage::open(2);
// Set by the leaf dials. The oak's far view waits for oakEntered instead.
inline constexpr Flag oakUnlocked = storage::open(3);
inline constexpr Flag oakEntered = storage::open(4);
inline constexpr Flag lockedCupboardOpen = storage::open(5);
// The first of two taps on the bug hotel, up to frame 2. The second sets hotelOpen, which is also
// the gate of the chest's dials.
inline constexpr Flag hotelAjar = storage::open(7);
inline constexpr Flag hotelOpen = storage::open(8);
inline constexpr Flag hamperOpen = storage::open(10);
inline constexpr Flag shedOpen = storage::open(13);
inline constexpr Flag gateUncovered = storage::open(15);
inline constexpr Flag plainCupboardOpen = storage::open(18);
// Set at the carrot's last frame, 13. Until then forkPlanted alone brings it back to frame 2.
inline constexpr Flag carrotPulled = storage::open(19);
// Gate of the jam cupboard's dials.
inline constexpr Flag jamSeen = storage::cl(6);

// Each use flag has the number of its target.
inline constexpr Flag molehillDug = use(1);
inline constexpr Flag bramblesCut = use(2);
inline constexpr Flag forkPlanted = use(3);
inline constexpr Flag boatLanded = use(4);
inline constexpr Flag doveFed = use(5);
// The numbers skipped before this, 6 to 13, belong to the flower pots.
inline constexpr Flag basketGiven = use(14);
inline constexpr Flag bouquetGiven = use(15);
inline constexpr Flag bowGiven = use(16);
inline constexpr Flag hatGiven = use(17);
// The well's padlocks have 18 to 21, reached as use(padlock.target).
inline constexpr Flag bucketRaised = use(22);
inline constexpr Flag ballReturned = use(23);
inline constexpr Flag candleFitted = use(24);
inline constexpr Flag candleLit = use(25);
inline constexpr Flag henWound = use(26);
inline constexpr Flag sackCut = use(27);
inline constexpr Flag twineCut = use(28);
// Moon, star and sun go in this order, since each waits on the frame the one before it leaves: 2
// to 3, 3 to 4, 4 to 5.
inline constexpr Flag moonSet = use(29);
inline constexpr Flag starSet = use(30);
inline constexpr Flag sunSet = use(31);
inline constexpr Flag squirrelFed = use(33);

// ---- The well's padlocks, in the order in which they open

struct Padlock {
    int target;
    int waiting;  // the well's frame before it opens
    int done;     // and after
    bool advertises = false;
};
// Each waiting frame equals the done frame before it (1 to 5, 5 to 9, 9 to 14, 14 to 18), and the
// bucket then waits at 18. A break in this chain would leave the next padlock waiting for a frame
// that the well does not stop at.
inline constexpr std::array<Padlock, 4> padlocks{{
    {.target = 18, .waiting = 1, .done = 5, .advertises = true},
    {.target = 19, .waiting = 5, .done = 9},
    {.target = 20, .waiting = 9, .done = 14},
    {.target = 21, .waiting = 14, .done = 18, .advertises = true},
}};

}  // namespace mossgate::room5
