// The things in the scenes that open or move.
#include "rooms/room4/tea_room.h"
#include "rooms/widgets/clicker.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room4 {
namespace {

using Motion = Receptacle::Motion;

// Each half has a close-up until it is solved; both together open the drawer.
Steps eggCabinet() {
    const Steps halves{
        link("zsss1", "zoom43"),
        link("zsss2", "zoom44"),
        when(sunSolved, {hide("zsss1"), send("pl.ee", 2)}),
        when(moonSolved, {hide("zsss2"), send("pl.ee1", 2)}),
    };
    return {Receptacle{.target = 12, .used = cabinetFilled, .done = 2, .offers = halves},
            RevealBox{.opened = sunSolved && moonSolved, .closed = 2, .open = 3, .holds = {offer({hammer})}}};
}

// The lid lifts at a tap; the leaves under it need the key.
Steps teaChest() {
    const Steps boxes{offer({redBox, tin, giftBox})};
    return {TapBox{.button = "zs1", .opened = teaChestLidUp},
            Receptacle{.target = 8, .used = teaChestUnlocked, .waiting = 2, .done = 6, .offers = boxes}};
}

}  // namespace

Classes furniture() {
    return {
        // The chest of drawers, from the top.
        {"firstdrw_1605",
         {Receptacle{.target = 1, .used = topDrawerOpen, .done = 4, .offers = {offer({pineCone, scissors, matches})}}}},
        {"knl_1595", {TapBox{.button = "zs2", .opened = middleDrawerOpen, .holds = {offer({pipingBag})}}}},
        {"_3rddraw_1598",
         {Receptacle{.target = 9, .used = bottomDrawerOpen, .done = 4, .offers = {offer({patternCard, invitation})}}}},

        // The dresser: cup rack, bin, and the bowl in its cupboard.
        {"puzzlecups_1700",
         {Receptacle{.target = 10, .used = rackFull, .done = 2},
          RevealBox{.opened = rackOpen, .closed = 2, .open = 4, .holds = {offer({cakeBox, teaBook})}}}},
        {"balls_1683", {RevealBox{.open = 4, .holds = {offerPieces(eggs, binEggs)}}}},
        {"bowl_1617", {offerPieces(eggs, bowlEggs)}},

        // Along the wall: sofa, cuckoo clock, egg cabinet, chocolate egg, birdcage.
        {"sofa_1778", {Receptacle{.target = 11, .used = patchCut, .done = 7, .offers = {link("zss19", "zoom42")}}}},
        {"ghk_1631",
         {Receptacle{
             .target = 7, .used = clockRunning, .done = 50, .motion = Motion::played, .offers = {offer({candle})}}}},
        {"puzzleeggcopy_1973", eggCabinet()},
        {"egg_1624",
         {Receptacle{.target = 13,
                     .used = chocolateCracked,
                     .done = 3,
                     .motion = Motion::stepped,
                     .offers = {offer({tulipKey})}}}},
        {"chick_1737", {RevealBox{.open = 3, .holds = {offer({casket})}}}},

        // On the floor: tea chest, footstool, teapot, spaniel.
        {"redboxcopy_1635", teaChest()},
        {"zoomcopy_1602", {TapBox{.button = "zs18", .opened = footstoolOpen, .holds = {offer({polish})}}}},
        {"tsg_1907", {TapBox{.button = "zs101"}}},
        {"NBGSDBcopy2_1756", {Clicker{.frames = 5}}},
    };
}

}  // namespace mossgate::room4
