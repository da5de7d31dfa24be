// The toy theatre takes its five figures in order. Each brings up a row of switches, which must all be thrown before
// the next figure is taken.
#include "rooms/room4/tea_room.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_set.h"

namespace mossgate::room4 {
namespace {

struct Act {
    Item figure;
    Flag placed;
    int switchFrame;
    int switches;
    Flag done;
    int doneFrame;
};

constexpr int finale = 12;
constexpr Flag lastActDone = open(19);
constexpr Flag curtainCalled = open(20);

constexpr Act acts[] = {
    {.figure = rabbit, .placed = use(2), .switchFrame = 2, .switches = 3, .done = open(15), .doneFrame = 3},
    {.figure = goose, .placed = use(3), .switchFrame = 4, .switches = 3, .done = open(16), .doneFrame = 5},
    {.figure = lion, .placed = use(4), .switchFrame = 6, .switches = 6, .done = open(17), .doneFrame = 8},
    {.figure = mouse, .placed = use(5), .switchFrame = 9, .switches = 3, .done = open(18), .doneFrame = 10},
    {.figure = puss, .placed = use(6), .switchFrame = 11, .switches = 3, .done = lastActDone, .doneFrame = finale},
};

TapSet switchesOf(const Act& act, bool lights) {
    return {.frame = act.switchFrame,
            .switches = act.switches,
            .lights = lights,
            .effect = {set(act.done), toFrame(act.doneFrame)}};
}

// The use target shows exactly while the theatre waits for a figure.
void closeUp(const Cue& cue) {
    for (const Act& act : acts) {
        switchesOf(act, true)(cue);
        onFrame(act.switchFrame, {hide("/hitstobj2")})(cue);
        if (act.doneFrame != finale) onFrame(act.doneFrame, {show("/hitstobj2")})(cue);
    }
    onFrame(finale, {when(!curtainCalled, {set(curtainCalled), later(300ms, {send("/place2", 3)})})})(cue);
}

void fromAfar(const Cue& cue) {
    for (const Act& act : acts) switchesOf(act, false)(cue);
}

}  // namespace

Classes theatre() {
    const Step freefun1 = discard(boot);
    return {
        {"s5e4_1946", {closeUp}},
        {"plo_1767", {fromAfar}},
        {"curtain_view", {ViewTwin{.opened = bootShining}}},
        // The eggs drop below the close-up's edge, so only the main view has them.
        {"av_1766", {RevealBox{.open = 3, .holds = {offerPieces(eggs, theatreEggs), freefun1}}}},
    };
}

std::vector<UseRule> theatreRules() {
    std::vector<UseRule> rules;
    Condition ready = bootShining;  // the boot's cuff gives the order
    for (const Act& act : acts) {
        rules.push_back({.item = act.figure,
                         .target = 2,
                         .gate = ready,
                         .sets = act.placed,
                         .effect = {send("place2.pl", act.switchFrame)}});
        ready = act.done;
    }
    return rules;
}

Step restoreTheatre() {
    return [](const Cue& cue) {
        for (const Act& act : acts) {
            when(act.placed, {send("place2.pl", act.switchFrame)})(cue);
            when(act.done, {send("place2.pl", act.doneFrame)})(cue);
        }
        when(lastActDone, {send("place2", 3)})(cue);
    };
}

}  // namespace mossgate::room4
