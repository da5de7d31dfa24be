#include "rooms/room5/tables.h"
#include "rooms/widgets/dial_lock.h"
#include "rooms/widgets/drag_order.h"

namespace mossgate::room5 {

Classes locks() {
    const Step freefun1 = discard(beeNote);
    const Step freefun2 = discard(leafPress);
    const Step freefun3 = discard(hen);
    // The main view has a `tree` too, but that one is the brambles.
    const Step openJamCupboard = when(inScene("zoom13") || inScene("zoom10"), {send("/tree", 2)});
    return {
        // The chest counts the bug hotel's guests.
        {"sot1",
         {DialLock{.parts = {"s", 4},
                   .frames = 10,
                   .target = {4, 3, 6, 2},
                   .gate = hotelOpen,
                   .effect = {set(chestOpen), goTo("zoom2")}}}},
        // The jam cupboard's fruit is on the jars in the garden.
        {"sot2",
         {DialLock{.parts = {"s", 4},
                   .frames = 4,
                   .target = {1, 3, 2, 4},
                   .gate = jamSeen,
                   .atOnce = {interAdFun},
                   .effect = {set(jamCupboardOpen), openJamCupboard}}}},
        // The oak's leaves lie in the press.
        {"sot3",
         {DialLock{.parts = {"s", 5},
                   .frames = 5,
                   .target = {2, 3, 1, 4, 5},
                   .gate = showsFrame("/panel8.box", 19),
                   .atOnce = {interAdFun},
                   .effect = {set(oakUnlocked), freefun2, goTo("zoom20")}}}},
        // The dresser's digits are on the hen's eggs.
        {"sot4",
         {DialLock{.parts = {"s", 4},
                   .frames = 10,
                   .target = {2, 6, 7, 4},
                   .gate = henWound,
                   .atOnce = {onShowInterstitialClick},
                   .effect = {set(lockedCupboardOpen), freefun3, goTo("zoom33")}}}},
        // The shed door's bee makes the round of the beekeeper's note.
        {"sot5",
         {DragOrder{.piece = "big",
                    .spots = {"hit", 4},
                    .gate = examined(beeNote, 2),
                    .solved = {later(200ms, {interAdFun, later(300ms, {set(shedOpen), freefun1, goTo("zoom8")})})}}}},
    };
}

}  // namespace mossgate::room5
