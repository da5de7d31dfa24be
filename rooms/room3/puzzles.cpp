#include "rooms/room3/attic.h"
#include "rooms/widgets/clock_hands.h"
#include "rooms/widgets/dial_lock.h"
#include "rooms/widgets/path_trace.h"
#include "rooms/widgets/press_order.h"
#include "rooms/widgets/tile_swap.h"

namespace mossgate::room3 {
namespace {

// The discs under the four eggs, sun or moon as in the drawing. `reveal` shows the player the key.
Steps skySwitches(const Step& reveal) {
    const Step freefun2 = discard(drawing);
    const DialLock switches{.parts = {"s", 4},
                            .frames = 2,
                            .target = {2, 1, 1, 2},
                            .gate = drawingRead,
                            .timing = {.arming = std::nullopt},
                            .disarms = false,
                            .effect = {set(keyDrawerOpen), freefun2, reveal}};
    return {onFrame(2, {switches, when(keyDrawerOpen, {toFrame(4)})}), onFrame(4, {offer({doorKey})})};
}

}  // namespace

Classes puzzles() {
    // A clue that is carried is spent with its puzzle.
    const Step freefun1 = discard(invitation);
    const Step freefun3 = discard(phone);
    const Step freefun4 = discard(sketchbook);

    // The icebox: count the fruit on the easel.
    const DialLock solu1{.parts = {"s", 4},
                         .frames = 10,
                         .target = {6, 4, 5, 3},
                         .gate = easelSeen,
                         .atOnce = {interAdFun},
                         .effect = {set(iceboxOpen), goTo("zoom5")}};

    // The clock: the hour on the invitation.
    const ClockHands solu2{.hands = {{{.name = "big", .tip = "hit", .mark = "hit1", .drawnAt = -140},
                                      {.name = "small", .tip = "kit", .mark = "hit2", .drawnAt = -230}}},
                           .gate = th(invitation),
                           .effect = {interAdFun, set(cuckooOut), freefun1, send("/clock", 3)}};

    // The sea chest: the boats behind the blind, by size.
    const DialLock solu3{.parts = {"s", 4},
                         .frames = 10,
                         .target = {6, 5, 2, 8},
                         .gate = blindRaised,
                         .atOnce = {interAdFun},
                         .effect = {set(seaChestOpen), goTo("zoom18")}};

    // The cupboard: the weather vanes in the telescope.
    const DialLock solu4{.parts = {"s", 4},
                         .frames = 7,
                         .target = {2, 4, 5, 6},
                         .gate = vanesSeen,
                         .effect = {onShowInterstitialClick, set(cupboardOpen), goTo("zoom13")}};

    // The lacquer box: the photograph on the phone.
    const PressOrder solu5{.buttons = {"s", 3},
                           .gate = phoneUnlocked,
                           .effect = {set(lacquerBoxOpen), freefun3, goTo("zoom24"), interAdFun}};

    // The phone: the pattern on the slate.
    const PathTrace solu6{
        .starts = {"s", 9},
        .checkpoints = {"r", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25}},
        .barriers = {"b", 6},
        .goal = "s2",
        .effect = {interAdFun, set(phoneUnlocked), send("/panel4.cell", 19)}};

    // The coop: the studies in the sketchbook. Each wheel has them in an order of its own.
    const DialLock solu7{.parts = {"s", 4},
                         .frames = 4,
                         .target = {3, 3, 3, 3},
                         .gate = pageSeen(1) && pageSeen(2) && pageSeen(3) && pageSeen(4),
                         .atOnce = {interAdFun},
                         .effect = {interAdFun, set(coopOpen), freefun4, goTo("zoom10")}};

    // The picture of the hare.
    const TileSwap solu8{
        .tiles = {"s", 16}, .atOnce = {onShowInterstitialClick}, .effect = {set(tilesSorted), send("/puzz", 2)}};

    return {
        {"solu1", {solu1}},
        {"solu2", {solu2}},
        {"solu3", {solu3}},
        {"solu4", {solu4}},
        {"solu5", {solu5}},
        {"solu6", {solu6}},
        {"solu7", {solu7}},
        {"solu8", {solu8}},
        {"QA4T_1373", skySwitches(goTo("zoom26"))},
        {"hjklcopy3_1163", skySwitches(send("/place5.pux.puz", 4))},
    };
}

}  // namespace mossgate::room3
