// The items that can be examined, and what is inside them.
#include "rooms/room4/tea_room.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room4 {
namespace {

using Motion = Receptacle::Motion;

Condition emptiedOf(const std::vector<int>& boxedEggs) {
    return allSet(g, boxedEggs.front(), boxedEggs.back());
}

Steps icedThenCut() {
    return {
        Receptacle{.done = 58, .motion = Motion::played, .offers = {markExamined(cake, 19), useTargets({16})}},
        Receptacle{.waiting = 58, .done = 82, .motion = Motion::played, .offers = {markExamined(cake, 26)}},
        TapBox{.button = "zss14", .closed = 82, .open = 83},  // the slice, from close by
    };
}

Steps thawed() {
    return {
        onFrame(2, {markExamined(warmer, 2)}),
        Receptacle{.waiting = 2,
                   .done = 33,
                   .motion = Motion::played,
                   .offers = {markExamined(warmer, 12), offer({heartKey})}},
    };
}

Steps brushedWaxedAndBrushed() {
    return {
        Receptacle{.done = 5, .motion = Motion::stepped, .offers = {showIcon(brush), markExamined(boot, 5)}},
        Receptacle{.target = 20, .waiting = 5, .done = 7, .motion = Motion::stepped, .offers = {markExamined(boot, 7)}},
        TapBox{.button = "zs181", .closed = 7, .open = 8, .holds = {markExamined(boot, 8)}},  // rubs the wax in
        Receptacle{
            .target = 21, .waiting = 8, .done = 12, .motion = Motion::stepped, .offers = {markExamined(boot, 12)}},
        TapBox{.button = "zsk181", .closed = 12, .open = 13},  // the cuff, from close by
    };
}

}  // namespace

// A box goes once it is empty. The clues stay until what they explain is solved.
std::vector<Panel> panels() {
    return {
        {.number = 1, .item = cakeBox, .spentIf = th(cake), .closedAt = Point{621, 1289}},
        {.number = 2, .item = cake},
        {.number = 3, .item = redBox, .spentIf = emptiedOf(redBoxEggs)},
        {.number = 4, .item = tin, .spentIf = th(chinaHandle)},
        {.number = 5, .item = giftBox, .spentIf = th(teacup)},
        {.number = 6, .item = patternCard},
        {.number = 7, .item = scroll},
        {.number = 8, .item = warmer, .spentIf = th(heartKey)},
        {.number = 9, .item = invitation},
        {.number = 10, .item = boot},
        {.number = 11, .item = casket, .spentIf = emptiedOf(casketEggs)},
        {.number = 12, .item = teaBook},
    };
}

Classes panelContents() {
    const Steps inRedBox{markExamined(redBox, 2), offerPieces(eggs, redBoxEggs)};
    const Steps inCasket{markExamined(casket, 2), offerPieces(eggs, casketEggs)};
    return {
        {"tyj_1812", {TapBox{.button = "zs3", .holds = {markExamined(cakeBox, 2), offer({cake})}}}},
        {"rdbx1_1918", {TapBox{.button = "zs4", .holds = inRedBox}}},
        {"grbx1_1888", {TapBox{.button = "zs5", .holds = {markExamined(tin, 2), offer({chinaHandle})}}}},
        {"whtbx1_1885", {TapBox{.button = "zs7", .holds = {markExamined(giftBox, 2), offer({teacup})}}}},
        {"grnbx_1896",
         {TapBox{.button = "zs4"},  // shows its lock
          RevealBox{.closed = 2, .open = 3, .holds = inCasket}}},

        // The red box and the casket as they lie in the room. They have no button, so there they stay shut.
        {"d6u_1817", {RevealBox{.holds = inRedBox}}},
        {"d5ryh_1841", {RevealBox{.holds = inCasket}}},

        {"cluepapercopy_1891", {CluePaper{.button = "zs8", .holds = {markExamined(patternCard, 2)}}}},
        {"ghu_1776", {CluePaper{.button = "zs9", .holds = {markExamined(scroll, 2)}}}},
        {"fvcopy_1894", {CluePaper{.button = "zs10", .holds = {markExamined(invitation, 2)}}}},

        // Three panels hold the first use target of the thing inside them.
        {"sa5e4ey_1923", {useTargets({15})}},
        {"cke_1924", icedThenCut()},
        {"a45w34g_1902", {useTargets({17})}},
        {"steel_1903", thawed()},
        {"_5se4_1910", {useTargets({19})}},
        {"shoestandcopy3_1911", brushedWaxedAndBrushed()},
    };
}

}  // namespace mossgate::room4
