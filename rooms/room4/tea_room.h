/*
 * Holds the numbers and flags that the room's sources share, and declares the functions whose
 * tables they fill. Progress is kept in flags, each known by its family (use, cl or open) and its
 * number. One flag often drives several props: doorUnlocked is the garden door's own record and
 * also what the butler waits for. A number used twice in one family would therefore tie two props
 * together.
 */
#pragma once

#include "rooms/storage/storage_device.h"

// The tea room's items and flags, and the tables that make it up.
namespace mossgate::room4 {

using storage::cl;
using storage::examined;
using storage::g;
using storage::markExamined;
using storage::open;
using storage::th;
using storage::use;

enum Item {
    // Each of these opens the panel of its number.
    cakeBox = 1,
    cake = 2,
    redBox = 3,
    tin = 4,
    giftBox = 5,
    patternCard = 6,
    scroll = 7,
    warmer = 8,
    invitation = 9,
    boot = 10,
    casket = 11,
    teaBook = 12,

    brush = 13,
    polish = 14,
    candle = 15,
    tulipKey = 16,
    pineCone = 17,
    chinaHandle = 18,
    teapotKey = 19,
    scissors = 20,
    matches = 21,
    rabbit = 22,
    goose = 23,
    lion = 24,
    mouse = 25,
    puss = 26,
    basket = 27,
    hammer = 28,
    pipingBag = 29,
    cakeKnife = 30,
    teacup = 31,
    heartKey = 32,
};
// Equals the number of the last item, heartKey, so an item added after it must raise this too.
inline constexpr int itemCount = 32;

// Pieces 27 to 44 make eighteen eggs. Some of these are item numbers as well (28 is both an egg
// and the hammer), so eggs are recorded through g.
inline constexpr CounterItem eggs{
    .item = basket, .piece = "thing", .first = 27, .last = 44, .taken = g, .light = "egg"};

// The eggs' numbers, by hiding place.
inline const std::vector<int> binEggs{27, 28, 29, 30};
inline const std::vector<int> theatreEggs{31, 32, 33, 34};
inline const std::vector<int> redBoxEggs{35, 36, 37, 38};
inline const std::vector<int> bowlEggs{39, 40, 41, 42};
// With these two, the five lists cover 27 to 44 exactly once.
inline const std::vector<int> casketEggs{43, 44};

inline constexpr Flag topDrawerOpen = use(1);
// Numbers 2 to 6 are taken by the theatre's five figures.
inline constexpr Flag clockRunning = use(7);
inline constexpr Flag teaChestUnlocked = use(8);
inline constexpr Flag bottomDrawerOpen = use(9);
inline constexpr Flag rackFull = use(10);
inline constexpr Flag patchCut = use(11);
inline constexpr Flag cabinetFilled = use(12);
inline constexpr Flag chocolateCracked = use(13);
inline constexpr Flag doorUnlocked = use(14);
inline constexpr Flag cakeIced = use(15);
inline constexpr Flag cakeCut = use(16);
inline constexpr Flag candlePlaced = use(17);
inline constexpr Flag candleLit = use(18);
inline constexpr Flag bootBrushed = use(19);
inline constexpr Flag bootWaxed = use(20);
inline constexpr Flag bootShining = use(21);

inline constexpr Flag jugsSeen = cl(1);
inline constexpr Flag binOpen = open(1);
inline constexpr Flag rackOpen = open(2);
inline constexpr Flag cupboardOpen = open(3);
inline constexpr Flag cageOpen = open(4);
inline constexpr Flag footstoolOpen = open(5);
inline constexpr Flag teaChestLidUp = open(6);
inline constexpr Flag middleDrawerOpen = open(7);
inline constexpr Flag casketOpen = open(12);
inline constexpr Flag sunSolved = open(14);
// The theatre holds open(15) to open(20).
inline constexpr Flag moonSolved = open(40);

Navigation::Values navigation();
std::vector<Panel> panels();
std::vector<UseRule> useRules();

Classes furniture();
Classes views();
Classes panelContents();
Classes locks();
Classes wayOut();

// The toy theatre, in its close-up and on the main view.
Classes theatre();
// Each rule is gated by the done flag of the act before it, and the first by bootShining.
std::vector<UseRule> theatreRules();
// Sends a finished act's switch frame before its done frame, so the later one stands. With the
// rabbit done and the goose placed, the clip gets 2, 3, 4.
Step restoreTheatre();

}  // namespace mossgate::room4
