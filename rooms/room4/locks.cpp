#include "rooms/room4/tea_room.h"
#include "rooms/widgets/dial_lock.h"

namespace mossgate::room4 {

Classes locks() {
    const Step freefun2 = discard(patternCard);
    const Step freefun3 = discard(cake);
    const Step freefun4 = discard(teaBook);
    const Step freefun5 = when(sunSolved && moonSolved, {discard(scroll)});

    // The bin: the numbers on the jugs, from the smallest to the largest.
    const DialLock soll1{.parts = {"s", 4},
                         .frames = 10,
                         .target = {2, 3, 5, 4},
                         .gate = jugsSeen,
                         .atOnce = {interAdFun},
                         .effect = {set(binOpen), send("/balls", 4)}};

    // The cup rack, as on the pattern card.
    const DialLock soll2{.parts = {"s", 15},
                         .frames = 5,
                         .target = {5, 4, 5, 2, 3, 5, 5, 4, 5, 5, 3, 5, 5, 5, 2},
                         .gate = examined(patternCard, 2),
                         .effect = {set(rackOpen), freefun2, send("/place6", 4)}};

    // The cupboard: the fruit in the cake's layers.
    const DialLock soll3{.parts = {"s", 4},
                         .frames = 4,
                         .target = {1, 3, 2, 4},
                         .gate = cakeCut,
                         .atOnce = {onShowInterstitialClick},
                         .effect = {set(cupboardOpen), freefun3, goTo("zoom29")}};

    // The birdcage: how many of each are embroidered on the sofa.
    const DialLock soll4{.parts = {"s", 4},
                         .frames = 10,
                         .target = {6, 4, 3, 5},
                         .gate = patchCut,
                         .atOnce = {interAdFun},
                         .effect = {set(cageOpen), goTo("zoom32")}};

    // The casket: the hours of the watches in the book.
    const DialLock soll5{.parts = {"s", 4},
                         .frames = 10,
                         .target = {6, 5, 4, 3},
                         .gate = th(teaBook),
                         .atOnce = {interAdFun},
                         .effect = {set(casketOpen), freefun4, send("/panel11.box", 3)}};

    // The egg cabinet's halves, as on the scroll. An egg that has been turned never shows its plain side again.
    const DialLock soll6{.parts = {"s", {1, 2, 3, 4, 5, 6, 16, 17, 18}},
                         .frames = 5,
                         .wrapTo = 2,
                         .target = {5, 2, 5, 4, 5, 3, 3, 2, 5},
                         .gate = examined(scroll, 2),
                         .atOnce = {interAdFun},
                         .effect = {set(sunSolved), freefun5, goTo("zoom39")}};
    const DialLock soll7{.parts = {"s", {10, 11, 12, 13, 14, 15, 7, 8, 9}},
                         .frames = 5,
                         .wrapTo = 2,
                         .target = {3, 2, 4, 5, 2, 5, 2, 5, 4},
                         .gate = examined(scroll, 2),
                         .effect = {set(moonSolved), freefun5, goTo("zoom39"), onShowInterstitialClick}};

    return {{"soll1", {soll1}}, {"soll2", {soll2}}, {"soll3", {soll3}}, {"soll4", {soll4}},
            {"soll5", {soll5}}, {"soll6", {soll6}}, {"soll7", {soll7}}};
}

}  // namespace mossgate::room4
