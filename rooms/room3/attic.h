/*
 * Gives the attic's items, use targets and flags their names, and declares the functions that
 * build its tables. Those tables refer to one another only through these numbers: a rule sets a
 * flag that scenes, panels and conditions read back. Flags come in families, so use(1) and open(1)
 * are different flags.
 */
#pragma once

#include "rooms/storage/storage_device.h"

// The attic's items, flags and tables.
namespace mossgate::room3 {

using namespace storage;

// Item 18 has an icon, but is found nowhere.
enum Item : int {
    toolRoll = 1,
    envelope = 2,
    invitation = 3,
    phone = 4,
    sketchbook = 5,
    plasterBlock = 6,
    ironKey = 7,
    clockHands = 8,
    magnet = 9,
    doorKey = 10,
    brush = 11,
    dye = 12,
    dottedEgg = 13,
    starEgg = 14,
    heartEgg = 15,
    zigzagEgg = 16,
    crank = 17,
    chicks = 19,
    moon = 20,
    chisel = 21,
    drawing = 22,
};
// The highest item number, so it counts 18 as well although the enum has no name for it.
inline constexpr int itemCount = 22;

// The pieces are numbered 19 to 23 in the family g. They share numbers with the items from chicks
// to drawing but have nothing to do with them.
inline constexpr CounterItem fiveChicks{
    .item = chicks, .piece = "thing", .first = 19, .last = 23, .taken = g, .countText = "txt1"};

enum Target : int {
    fishbowl = 1,
    deskKeyhole = 2,
    // The chicks' flags occupy use(3) to use(7), and the next target is numbered 8.
    henPegs = 3,
    winch = 8,
    cabinetLock = 9,
    doorKeyhole = 10,
    uncarvedBlock = 11,
    whiteEgg = 12,
    clockDial = 15,
    eggNiches = 17,
};

inline constexpr Flag keyFishedOut = use(1);
inline constexpr Flag deskOpen = use(2);
inline constexpr Flag blindRaised = use(8);
inline constexpr Flag cabinetOpen = use(9);
inline constexpr Flag doorUnlocked = use(10);
inline constexpr Flag carvingBegun = use(11);
inline constexpr Flag eggHalfPainted = use(12);
inline constexpr Flag eggPainted = use(13);
inline constexpr Flag dyePoured = use(14);
inline constexpr Flag handsFitted = use(15);

// So many chicks, 1 to 5, are on their pegs.
constexpr Flag chicksHome(int count) {
    // Three chicks give use(5). Outside 1 to 5 the result would be another thing's flag: 0 gives
    // deskOpen and 6 gives blindRaised.
    return use(2 + count);
}

inline constexpr Flag iceboxOpen = open(1);
inline constexpr Flag cuckooOut = open(2);
inline constexpr Flag seaChestOpen = open(3);
inline constexpr Flag cupboardOpen = open(4);
inline constexpr Flag tilesSorted = open(7);
inline constexpr Flag lacquerBoxOpen = open(8);
inline constexpr Flag coopOpen = open(10);
inline constexpr Flag easelSeen = open(13);
inline constexpr Flag vanesSeen = open(14);
inline constexpr Flag keyDrawerOpen = open(16);
inline constexpr Flag drawingRead = open(17);
inline constexpr Flag phoneUnlocked = open(20);

// That page of the sketchbook, 1 to 4, has been looked at.
constexpr Flag pageSeen(int page) {
    // Pages 1 to 4 map to open(24) to open(27).
    return open(23 + page);
}

// Each egg has its own niche in the cabinet.
struct Niche {
    Item egg;
    Flag filled;
    const char* part;  // from the cabinet
};
inline constexpr Niche niches[] = {
    {dottedEgg, use(17), "pux.puz.p2"},
    {starEgg, use(18), "pux.puz.p3"},
    {heartEgg, use(19), "pux.puz.p4"},
    {zigzagEgg, use(20), "pux.puz.p1"},
};

inline Condition allEggsPlaced() {
    // Spans the flags of the four niches above, so the range has to change along with them.
    return allSet(use, 17, 20);
}

Navigation::Values scenes();
std::vector<UseRule> rules();
std::vector<Panel> panels();

Classes props();
Classes panelContents();
Classes puzzles();

}  // namespace mossgate::room3
