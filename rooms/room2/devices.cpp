// The things in the scenes that open, light up or move.
#include "rooms/room2/tables.h"
#include "rooms/widgets/animation.h"
#include "rooms/widgets/clicker.h"
#include "rooms/widgets/exit_animation.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room2 {
namespace {

constexpr ClipEvent press = ClipEvent::press;

// Each petal brings the target of the next, and the last brings the jewels' settings.
Steps flowerLamp() {
    return {onFrame(2, {useTargets({8})}),
            onFrame(3, {useTargets({9})}),
            onFrame(4, {useTargets({10})}),
            onFrame(5, {useTargets({11})}),
            onFrame(FlowerFrame::allPetals, {useTargets({12, 13, 14, 15, 16})}),
            onFrame(FlowerFrame::beads, {onPress("pzhit1", {goTo("z10")})}),
            onFrame(FlowerFrame::egg, {offerPieces(eggs, {1})})};
}

Steps lanternWorks(const Lantern& lantern) {
    return {TapBox{.button = lantern.latch,
                   .event = press,
                   .holds = {set(lantern.opened), useTargets({lantern.candleTarget})}},
            Receptacle{.target = lantern.matchTarget,
                       .waiting = LanternFrame::candle,
                       .done = LanternFrame::lit,
                       .step = 200ms,
                       .offers = {putToolsBack}}};
}

// The crank is hooked on, and after a moment the blind runs down at the frame rate.
Steps blindWorks(const Blind& blind) {
    const Step runSoon = [](const Cue& cue) { cue.self.after(200ms, [self = cue.self] { self.playFrom(3); }); };
    return {onFrame(2, {blockInput, runSoon}), stopAt(blind.lastFrame),
            onFrame(blind.lastFrame, {unblockInput, putToolsBack})};
}

// A tap while the door opens does not make her wait for the bell again.
void wakeDoorkeeper(const Cue& cue) {
    Level2::Doorkeeper& doorkeeper = cue.roomAs<Level2>().vicount;
    if (doorkeeper == Level2::Doorkeeper::asleep) doorkeeper = Level2::Doorkeeper::woken;
}

}  // namespace

void putToolsBack(const Cue& cue) {
    for (const Lantern& lantern : lanterns) {
        if (!cue.room.has(lantern.kindled) || cue.room.has(lantern.noted)) continue;
        cue.room.set(lantern.noted);
        cue.roomAs<Level2>().pusharray.push_back(lantern.creature);
    }
    cue.room.inventory().showIcon(match);
    cue.room.inventory().showIcon(crank);
}

Classes containers() {
    const std::vector<int> tileItems{27, 28, 29, 30};
    return {
        // The mat, which falls back when its scene is left, and its twin on the main view.
        {"m_412", {TapBox{.button = "mat_hit", .event = press, .holds = {set(matLifted), offer({ironKey})}}}},
        {"BZDSF_237", {}},

        // Each container, then its twin on the main view: the casket, the walnut chest's two drawers, the sideboard's
        // two, and the blue table's.
        {"xzcx_416",
         {Receptacle{.done = casketOpenFrame, .step = 200ms, .offers = {set(casketOpen), offer({petals})}}}},
        {"NHVN_235", {ViewTwin{.holds = {mirror({petals})}}}},
        {"cxvc_443", {Receptacle{.done = upperDrawerOpenFrame, .step = 200ms, .offers = {offer({alphabetCard})}}}},
        {"cxcx_261", {ViewTwin{.holds = {mirror({alphabetCard})}}}},
        {"vbfgbgf_440",
         {TapBox{.button = "had_hit",
                 .event = press,
                 .opened = lowerDrawerOpen,
                 .holds = {offerPieces(rolledBlinds, {4})}}}},
        {"dFxv_259", {ViewTwin{.holds = {mirrorPieces(rolledBlinds, {4})}}}},
        {"cbvbgfhgh_446", {RevealBox{.holds = {offerPieces(candles)}}}},
        {"xfzxg_210", {ViewTwin{.holds = {mirrorPieces(candles)}}}},
        {"njhkjbm_463", {RevealBox{.holds = {offerPieces(eggs, {2})}}}},
        {"CXFDSAFVXC_263", {ViewTwin{.holds = {mirrorPieces(eggs, {2})}}}},
        {"vcxb_452", {RevealBox{.holds = {offer(tileItems)}}}},
        {"bxcgxfb_222", {ViewTwin{.holds = {mirror(tileItems)}}}},
    };
}

Classes devices() {
    const Condition eggsPlaced = allFrom(eggPlaced(1), eggs.last);
    Classes classes{
        // The flower lamp, and its twin on the main view.
        {"zxccgh_430", flowerLamp()},
        {"CXB_244", {ViewTwin{.open = FlowerFrame::egg, .holds = {mirrorPieces(eggs, {1})}}}},

        // The door: its plank and cups, its doorkeeper, and its opening.
        {"bfghjfjhg_465",
         {Receptacle{.done = doorCupsFrame,
                     .step = 100ms,
                     .offers = {useTargets({36, 37, 38}), when(eggsPlaced, {goTo("z27")})}}}},
        {"NBGSDB_240",
         {Clicker{.button = "girlhit", .event = press, .frames = 4, .afterTap = {when(eggsPlaced, {wakeDoorkeeper})}}}},
        {"BXCGSGTFXB_468", {onFrame(2, {hide("/back_btn")}), ExitAnimation{.delays = {700ms, 500ms}}}},
    };
    for (const Lantern& lantern : lanterns) classes.push_back({lantern.className, lanternWorks(lantern)});
    for (const Blind& blind : blinds) classes.push_back({blind.className, blindWorks(blind)});
    return classes;
}

}  // namespace mossgate::room2
