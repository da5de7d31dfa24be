// The items that can be examined, and what is inside them.
#include "rooms/room2/tables.h"
#include "rooms/widgets/animation.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room2 {
namespace {

// The item number is part of the clip's path: iconTo(note, 2) sends inventory.obj1 to frame 2.
Step iconTo(int item, int frame) {
    return send(numbered("inventory.obj", item), frame);
}

// The icon of an opened container shows what is left in it.
Step iconOpened(int item, int firstContent, int lastContent) {
    // Captured by value, because the step runs long after iconOpened has returned and its
    // parameters are gone.
    return [=](const Cue& cue) {
        const Clip icon = cue.room.inventory().icon(item);
        icon.goTo(2);
        // Both ends are included. For the workbox the range is 18 to 20, so with only the
        // screwdriver taken ob19 is hidden while ob18 and ob20 stay. The contents' item numbers
        // therefore have to be consecutive.
        for (int content = firstContent; content <= lastContent; ++content) {
            if (cue.room.has(temp(content))) icon[numbered("ob", content)].hide();
        }
    };
}

// Wrapped as a plain function of a cue so that it can stand in a panel's list of steps. The room
// sets panelsKeepSelection, and the rabbits' panel is the one that drops the selection on opening.
void dropSelection(const Cue& cue) {
    cue.roomAs<StorageRoom>().dropSelection();
}

// The rule that unlocks a rabbit sends its clip in panel 1 to frame 2. The receptacle then moves
// in steps of 100 ms and offers its single jewel.
Step rabbitHolding(int jewel) {
    return Receptacle{.done = 5, .motion = Receptacle::Motion::stepped, .step = 100ms, .offers = {offer({jewel})}};
}

}  // namespace

// Each onClose brings the item's icon into line with what was done inside, read from flags. Where
// two conditions can hold, the later stage comes last: a struck matchbox goes to frame 2 and then
// to 5. The panel numbers also occur in the clip paths of the use rules, such as panel1.pn1 and
// panel4.obj17, so renumbering a panel means changing those too.
ExaminePanels::Values examining() {
    return {
        .panels =
            {
                {.number = 1,
                 .item = rabbits.item,
                 .opensIf = allTaken(rabbits),
                 .onOpen = {dropSelection},
                 .onClose = {when(allFrom(rabbitUnlocked(1), petalCount),
                                  {iconOpened(rabbits.item, firstJewel, lastJewel)})},
                 .spentIf = allSet(temp, firstJewel, lastJewel),
                 .openAt = Point{555.4, 317.15}},
                {.number = 2,
                 .item = workbox,
                 .onClose = {when(workboxOpen, {iconOpened(workbox, scissorCase, knob)})},
                 .spentIf = allSet(temp, scissorCase, knob)},
                {.number = 3,
                 .item = scissorCase,
                 .onClose = {when(scissorCaseOpen, {iconTo(scissorCase, 2)})},
                 .spentIf = temp(scissors)},
                {.number = 4,
                 .item = parcel,
                 .onClose = {when(parcelCut, {iconTo(parcel, 2)})},
                 .spentIf = temp(crank)},
                {.number = 5, .item = note, .onClose = {when(noteRead, {iconTo(note, 2)})}},
                {.number = 6, .item = alphabetCard, .onClose = {when(cardRead, {iconTo(alphabetCard, 2)})}},
                {.number = 8,
                 .item = matchbox,
                 .onClose = {when(matchboxOpen, {iconTo(matchbox, 2)}), when(matchStruck, {iconTo(matchbox, 5)})},
                 .spentIf = temp(match)},
            },
        .openAt = {639.75, 316},
        .closedAt = Point{537.2, 1289.9},
    };
}

// The target numbers armed here must agree with the use rules: 2 to 6 are rabbitTarget(1) to
// rabbitTarget(5), and 17 is the parcel's. The matchbox chains its stages by frame: the second tap
// leads from 2 to 3, the animation runs on to 5, and only there is matchStruck set and the match
// offered.
Classes panelContents() {
    constexpr ClipEvent press = ClipEvent::press;
    return {
        // The rabbits' panel, and the five in it.
        {"zstgcuj_362", {useTargets({2, 3, 4, 5, 6})}},
        {"sdfaRFV_374", {rabbitHolding(10)}},
        {"ncxfzb_368", {rabbitHolding(11)}},
        {"VBSFDGESBDB_376", {rabbitHolding(12)}},
        {"SDFAEDFV_371", {rabbitHolding(13)}},
        {"bvnbnb_379", {rabbitHolding(14)}},

        // The workbox, and the scissor case out of it.
        {"cxcds_385",
         {TapBox{.button = "bx_hit",
                 .event = press,
                 .opened = workboxOpen,
                 .holds = {offer({scissorCase, screwdriver, knob})}}}},
        {"bhhtyo_390",
         {TapBox{.button = "bx_hit1", .event = press, .opened = scissorCaseOpen, .holds = {offer({scissors})}}}},

        // The parcel's panel, and the parcel.
        {"hgyjh_393", {useTargets({17})}},
        {"vcvcv_394", {RevealBox{.holds = {offer({crank})}}}},

        // The doll's note and the alphabet card.
        {"cxvx_398", {CluePaper{.button = "paper1", .event = press, .opened = noteRead}}},
        {"vcvcb_401", {CluePaper{.button = "paper2", .event = press, .opened = cardRead}}},

        // One tap slides the matchbox open, and another strikes the match.
        {"vvfgfhg_404",
         {TapBox{.button = "match_hit", .event = press, .opened = matchboxOpen},
          TapBox{.button = "match_hit1", .event = press, .closed = 2, .open = 3},
          Animation{.from = 3, .to = 5, .step = 200ms, .blocks = false},
          onFrame(5, {set(matchStruck), offer({match})})}},
    };
}

}  // namespace mossgate::room2
