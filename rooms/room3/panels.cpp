#include "rooms/room3/attic.h"
#include "rooms/widgets/animation.h"
#include "rooms/widgets/clicker.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room3 {
namespace {

// With the chisel in place each tap knocks off a piece, and the last leaves the egg ready to be painted.
void carving(const Cue& cue) {
    constexpr int carved = 10;
    onFrame(2, {Clicker{.button = "zs2", .frames = carved}})(cue);
    for (int frame = 2; frame < carved; ++frame) onFrame(frame, {markExamined(plasterBlock, frame)})(cue);
    onFrame(carved, {send("/storagedevice.stobj6", 2), send("/panel6", 2)})(cue);
}

Step page(int number, int frame) {
    return onFrame(frame, {set(pageSeen(number)), markExamined(sketchbook, frame)});
}

}  // namespace

std::vector<Panel> panels() {
    return {
        {.number = 1, .item = toolRoll, .spentIf = th(chisel), .closedAt = Point{621, 1289}},
        {.number = 2, .item = envelope, .spentIf = th(drawing)},
        {.number = 3, .item = invitation},
        {.number = 4, .item = phone},
        {.number = 5, .item = sketchbook},
        {.number = 6, .item = plasterBlock, .spentIf = th(heartEgg)},
        {.number = 7, .item = drawing},
    };
}

Classes panelContents() {
    return {
        {"aesg_1285", {offer({chisel})}},
        {"hgyjh_1287", {offer({drawing})}},

        // The phone: off, home, album, pattern lock; once that is traced, the photograph small and large.
        {"moble_1260",
         {TapBox{.button = "zs1",
                 .open = 10,
                 .plays = true,
                 .holds = {markExamined(phone, 10), onClick("zs11", {toFrame(11)})}},
          onFrame(11, {markExamined(phone, 11), onClick("zs112", {toFrame(12)})}),
          onFrame(12, {onClick("zs113", {toFrame(10)})}),
          onFrame(19, {markExamined(phone, 19), onClick("zst112", {toFrame(20)})})}},

        // The sketchbook never closes again, and frames 3 and 5 are no pages.
        {"blk_1275",
         {Clicker{.button = "zs4", .frames = 7, .wrapTo = 2}, page(1, 2), onFrame(3, {toFrame(4)}), page(2, 4),
          onFrame(5, {toFrame(6)}), page(3, 6), page(4, 7)}},

        // The plaster block is carved on the panel's first frame and painted on its second.
        {"w35y_1277", {onFrame(1, {useTargets({uncarvedBlock})}), onFrame(2, {useTargets({whiteEgg})})}},
        {"plte_1278", {carving}},
        {"paint_1281",
         {onFrame(2, {markExamined(plasterBlock, 2)}), Animation{.from = 3, .to = 9, .blocks = false},
          onFrame(9, {set(eggHalfPainted), showIcon(brush), markExamined(plasterBlock, 9)}),
          Animation{.from = 10, .to = 15, .blocks = false},
          onFrame(15, {offer({heartEgg}), markExamined(plasterBlock, 15)})}},

        {"sth_1283", {CluePaper{.button = "zs18", .opened = drawingRead, .holds = {markExamined(drawing, 2)}}}},
    };
}

}  // namespace mossgate::room3
