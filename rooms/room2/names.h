#pragma once

#include <array>

#include "rooms/core/items.h"

// The lamp parlour's items and flags. content/room2/README.md tells what each looks like.
namespace mossgate::room2 {

inline constexpr FlagFamily temp{"temp"};  // an item was taken
inline constexpr FlagFamily a{"a"};        // something was opened, read or solved
inline constexpr FlagFamily b{"b"};        // an item was used

// ---- Items

inline constexpr int note = 1;
inline constexpr int ironKey = 2;
inline constexpr int petals = 3;
inline constexpr int heartKey = 5;
inline constexpr int starKey = 6;
inline constexpr int moonKey = 7;
inline constexpr int cloverKey = 8;
inline constexpr int diamondKey = 9;
inline constexpr int firstJewel = 10;
inline constexpr int lastJewel = 14;
inline constexpr int workbox = 16;
inline constexpr int parcel = 17;
inline constexpr int scissorCase = 18;
inline constexpr int screwdriver = 19;
inline constexpr int knob = 20;
inline constexpr int scissors = 21;
inline constexpr int crank = 22;
inline constexpr int alphabetCard = 23;
inline constexpr int matchbox = 25;
inline constexpr int match = 26;
inline constexpr int itemCount = 31;

inline constexpr CounterItem rabbits{.item = 4, .piece = "pin", .last = 5, .taken = {"bt"}, .countText = "txt1"};
inline constexpr CounterItem rolledBlinds{.item = 15, .piece = "blw", .last = 4, .taken = {"ht"}, .countText = "txt4"};
inline constexpr CounterItem candles{.item = 24, .piece = "candle", .last = 4, .taken = {"tt"}, .countText = "txt3"};
inline constexpr CounterItem eggs{.item = 31, .piece = "egg", .last = 3, .taken = {"t"}, .countText = "txt2"};

// ---- Flags

inline constexpr Flag matLifted = a(1);
inline constexpr Flag casketOpen = a(2);
inline constexpr Flag workboxOpen = a(3);
inline constexpr Flag scissorCaseOpen = a(4);
inline constexpr Flag beadsSolved = a(13);
inline constexpr Flag noteRead = a(14);
inline constexpr Flag cardRead = a(15);
inline constexpr Flag lettersSolved = a(16);
inline constexpr Flag weatherSolved = a(17);
inline constexpr Flag matchboxOpen = a(31);
inline constexpr Flag matchStruck = a(32);
inline constexpr Flag lowerDrawerOpen = a(33);
inline constexpr Flag pictureSolved = a(34);
inline constexpr Flag lanternsSolved = a(35);

inline constexpr Flag casketUnlocked = b(1);
inline constexpr Flag beadsShown = b(17);
inline constexpr Flag parcelCut = b(18);
inline constexpr Flag knobFitted = b(19);
inline constexpr Flag plankOff = b(32);
inline constexpr Flag shuttersOpen = b(44);

// ---- Things that come in fives or threes, numbered from 1: the use target of each, and the flag that its use sets

inline constexpr int petalCount = 5;  // and as many rabbits, keys and jewels

constexpr int rabbitTarget(int rabbit) {
    return 1 + rabbit;
}
constexpr int petalTarget(int petal) {
    return 6 + petal;
}
constexpr int jewelTarget(int petal) {
    return 11 + petal;
}
constexpr int cupTarget(int cup) {
    return 35 + cup;
}

constexpr Flag rabbitUnlocked(int rabbit) {
    return b(1 + rabbit);
}
constexpr Flag petalFitted(int petal) {
    return b(6 + petal);
}
constexpr Flag jewelSet(int petal) {
    return b(11 + petal);
}
constexpr Flag eggPlaced(int cup) {
    return b(40 + cup);
}

// All of `count` flags are set, counting up from `first`.
inline Condition allFrom(Flag first, int count) {
    return allSet({first.family}, first.number, first.number + count - 1);
}

// ---- Things that come in fours

struct Lantern {
    const char* clip;
    const char* className;
    const char* scene;
    const char* latch;
    int candleTarget;
    int matchTarget;
    Flag opened;
    Flag hasCandle;
    Flag kindled;
    Flag noted;               // in the order of lighting
    int creature;             // the frame of the lantern lock's dials that shows the same one
    bool advertises = false;  // when it is lit
};
inline constexpr std::array<Lantern, 4> lanterns{{
    {"lightmc1", "MNVBHDTM_458", "z20", "class_hit1", 23, 27, a(23), b(24), b(28), a(27), 2},
    {"lightmc2", "cvzasfdfAZ_460", "z21", "class_hit2", 24, 28, a(24), b(25), b(29), a(28), 1},
    {"lightmc3", "GFSDTGSFB_461", "z22", "class_hit3", 25, 29, a(25), b(26), b(30), a(29), 4},
    {"lightmc4", "GBSDEASG_462", "z23", "class_hit4", 26, 30, a(26), b(27), b(31), a(30), 3, true},
}};
struct LanternFrame {
    static constexpr int open = 2;
    static constexpr int candle = 3;
    static constexpr int kindling = 4;
    static constexpr int lit = 7;
    static constexpr int litFromAfar = 4;
};

struct Blind {
    const char* clip;
    const char* className;
    int target;
    Flag hung;
    Flag wound;
    int lastFrame;
    bool advertises = false;  // when it is wound down
};
inline constexpr std::array<Blind, 4> blinds{{
    {"window_mc.bl1", "xccds_478", 32, b(33), b(37), 35, true},
    {"window_mc.bl2", "cvxv_479", 33, b(34), b(38), 60},
    {"window_mc.bl3", "fgf_475", 34, b(35), b(39), 60},
    {"window_mc.bl4", "fcgvfd_477", 35, b(36), b(40), 60, true},
}};

struct Tile {
    int item;
    int target;
    const char* cell;
    Flag placed;
};
inline constexpr std::array<Tile, 4> tiles{{
    {27, 19, "e4", b(20)},
    {28, 20, "e7", b(21)},
    {30, 21, "e13", b(22)},
    {29, 22, "e10", b(23)},
}};

// ---- Frames

struct FlowerFrame {
    static constexpr int withPetals(int count) { return 1 + count; }
    static constexpr int allPetals = 6;
    static constexpr int beads = 7;
    static constexpr int egg = 8;
};
inline constexpr int casketOpenFrame = 4;
inline constexpr int upperDrawerOpenFrame = 4;
inline constexpr int doorCupsFrame = 10;

}  // namespace mossgate::room2
