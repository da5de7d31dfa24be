// What each item does where. The theatre's figures are in theatre.cpp.
#include "rooms/room4/tea_room.h"

namespace mossgate::room4 {

std::vector<UseRule> useRules() {
    // The theatre may be in view behind the boot's panel.
    const Step raiseCurtain = when(showsFrame("curtain", 1), {send("curtain", 2)});

    return {
        {.item = teapotKey, .target = 1, .sets = topDrawerOpen, .effect = {send("place1", 2), interAdFun}},
        {.item = pineCone, .target = 7, .sets = clockRunning, .effect = {play("place3", 2)}},
        {.item = heartKey, .target = 8, .sets = teaChestUnlocked, .effect = {send("place4", 3)}},
        {.item = chinaHandle, .target = 9, .sets = bottomDrawerOpen, .effect = {send("place5", 2), interAdFun}},
        {.item = teacup, .target = 10, .sets = rackFull, .effect = {send("place6", 2)}},
        {.item = scissors, .target = 11, .sets = patchCut, .effect = {send("place7", 2)}},
        {.item = basket, .target = 12, .gate = allTaken(eggs), .sets = cabinetFilled, .effect = {send("place8", 2)}},
        {.item = hammer, .target = 13, .sets = chocolateCracked, .effect = {send("place9", 2), interAdFun}},

        // The door. Once the padlock has dropped, the butler bows.
        {.item = tulipKey,
         .target = 14,
         .sets = doorUnlocked,
         .effect = {send("fdoor.l", 2), blockFor(900ms, {send("fdoor", 2), send("grls_1755.man.pose", 2)})}},

        // The cake.
        {.item = pipingBag,
         .target = 15,
         .sets = cakeIced,
         .effect = {hide("panel2.hitstobj15"), play("panel2.cake", 2)}},
        {.item = cakeKnife, .target = 16, .sets = cakeCut, .effect = {play("panel2.cake", 59)}},

        // The warmer.
        {.item = candle, .target = 17, .sets = candlePlaced, .effect = {send("panel8.pl", 2)}},
        {.item = matches,
         .target = 17,
         .gate = candlePlaced,
         .sets = candleLit,
         .effect = {hide("panel8.hitstobj17"), play("panel8.pl", 3), interAdFun}},

        // The boot. The brush comes back once the mud is off.
        {.item = brush,
         .target = 19,
         .sets = bootBrushed,
         .keepsItem = true,
         .effect = {hideIcon(brush), hide("panel10.hitstobj19"), send("panel10.sh", 2)}},
        {.item = polish, .target = 20, .sets = bootWaxed, .effect = {send("panel10.sh", 6)}},
        {.item = brush, .target = 21, .sets = bootShining, .effect = {send("panel10.sh", 9), raiseCurtain}},
    };
}

}  // namespace mossgate::room4
