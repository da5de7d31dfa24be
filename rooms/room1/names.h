/*
 * Numbers the nursery's items and progress flags for the room's tables to share. An item's number
 * is also part of clip names, as in "object8" for the bottle, and picks its flag in the taken and
 * examined families, so renumbering an item breaks those links. Equal numbers in one family mean
 * the same flag, so a new flag needs a number that is still free.
 */
#pragma once

#include "rooms/core/items.h"

// The nursery's items and flags.
namespace mossgate::room1 {

enum Item : int {
    duck = 1,
    giraffe,
    rabbit,
    elephant,
    tortoise,
    whale,
    musicBox,
    bottle,
    basket,
    stripedEgg = 10,
    roundBlock,
    squareBlock,
    rabbitKey,
    pin,
    spottedEgg,
    cloverKey,
    screwdriver,
    songSheet,
    heartKey,
    nightTin = 20,
    zigzagEgg,
    star,
    straw,
    daisyEgg,
    feltApple,
    bow,
    feltSnail,
    feltButterfly,
    feltCloud,
    feltToadstool = 30,
    feltBird,
    feltSun,
    feltKite,
    feltTulip,
    present,
    goldenEgg,
    wavyEgg,
    triangleBlock,
    // The highest number. roomValues() hands it to the inventory as its items value, so an item
    // added after it must take its place there.
    fullBasket,
};

inline constexpr FlagFamily ph{"ph"};            // progress
inline constexpr FlagFamily taken{"n"};          // by item
inline constexpr FlagFamily examined{"h"};       // by item: its panel has been opened
inline constexpr FlagFamily pricked{"pricked"};  // by balloon

inline constexpr CounterItem stars{.item = star, .piece = "star", .last = 2, .taken = {"wd"}, .countText = "count"};

// ---- Clues seen

inline constexpr Flag traySeen = ph(10);
inline constexpr Flag storySeen = ph(22);
inline constexpr Flag sheepSeen = ph(28);
inline constexpr Flag moonSeen = ph(29);
inline constexpr Flag puppetsSeen = ph(30);

// ---- Locks solved

inline constexpr Flag seaChestOpen = ph(1);
inline constexpr Flag pianoOpen = ph(2);
inline constexpr Flag workBoxOpen = ph(11);
inline constexpr Flag bedDrawerOpen = ph(23);
inline constexpr Flag henHouseOpen = ph(24);
inline constexpr Flag wardrobeOpen = ph(31);
inline constexpr Flag nightTinOpen = ph(50);
inline constexpr Flag tileCupboardOpen = ph(52);

// ---- Devices and containers

inline constexpr Flag firstArkSocket = ph(3);  // of six
// The six sockets before it use 3 to 8.
inline constexpr Flag arkFull = ph(9);
inline constexpr Flag bottleOpen = ph(12);
inline constexpr Flag cloverKeyIn = ph(13);
inline constexpr Flag toolBoxOpen = ph(14);
inline constexpr Flag musicBoxLidUp = ph(15);
inline constexpr Flag musicBoxUnscrewed = ph(16);
inline constexpr Flag pillowLifted = ph(21);
inline constexpr Flag heartKeyIn = ph(26);
inline constexpr Flag cupboardOpen = ph(27);
inline constexpr Flag firstGardenSlot = ph(40);  // of nine
inline constexpr Flag gardenWhole = ph(49);
inline constexpr Flag presentOpen = ph(51);
inline constexpr Flag triangleIn = ph(53);
inline constexpr Flag squareIn = ph(54);
inline constexpr Flag roundIn = ph(55);
inline constexpr Flag leftStarIn = ph(57);
inline constexpr Flag rightStarIn = ph(58);
inline constexpr Flag doorUnlocked = ph(59);
// The numbers 60 to 67 belong to the basket's fillings, which keep their flags in their own table.
inline constexpr Flag eggsAllowed = ph(68);

constexpr Flag screwOut(int screw) {
    // Screws count from 1, so the four use ph(17) to ph(20), between musicBoxUnscrewed and
    // pillowLifted.
    return ph(16 + screw);
}

constexpr Flag popped(int balloon) {
    // For balloon 1 the sum would be 31, which is wardrobeOpen, so it has a number of its own.
    // Balloon 2 gives ph(32), and the sum stays clear of the garden slots at 40 up to balloon 9.
    return balloon == 1 ? ph(25) : ph(30 + balloon);
}

}  // namespace mossgate::room1
