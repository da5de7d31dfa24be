// What each scene arms, and how it takes its look from the flags.
#include "rooms/room4/tea_room.h"

namespace mossgate::room4 {
namespace {

constexpr int hotSpots = 25;

void hideHotSpots(const Cue& cue) {
    for (int number = 1; number <= hotSpots; ++number) cue[numbered("hit", number)].hide();
}

Steps restoreMainView() {
    return {
        when(doorUnlocked, {hideHotSpots}),
        mirror({scroll, warmer, boot, brush, teapotKey, rabbit, goose, lion, mouse, puss, cakeKnife}),
        when(th(warmer), {hide("hit15")}),  // the sill has nothing more to show
        when(cupboardOpen, {send("cup", 2)}),
        restoreTheatre(),
        when(cageOpen, {send("lc", 3)}),
        when(patchCut, {send("place7", 7)}),
        when(cabinetFilled, {send("place8", 2)}),
        when(sunSolved && moonSolved, {send("place8", 3)}),
        when(binOpen, {send("balls", 4)}),
    };
}

}  // namespace

Navigation::Values navigation() {
    return {
        .bg1array = {"zoom1",  "zoom2",  "zoom3",  "zoom5",  "zoom8",  "zoom9",  "zoom10", "zoom11", "zoom13",
                     "zoom31", "zoom17", "zoom18", "zoom19", "zoom20", "zoom22", "zoom23", "zoom24", "zoom26",
                     "zoom27", "zoom29", "zoom32", "zoom37", "zoom39", "zoom40", "zoom41"},
        .scenes =
            {
                {mainView, restoreMainView()},
                {"zoom1"},  // the top drawer
                {"zoom2", {set(jugsSeen), mirror({teapotKey})}},
                {"zoom3", {when(binOpen, {send("balls", 4)})}},
                {"zoom5", {offer({boot, brush})}},
                {"zoom8"},  // the middle drawer
                {"zoom9", {offer({rabbit})}},
                {"zoom10"},  // the bottom drawer
                {"zoom11", {offer({goose})}},
                {"zoom13", {offer({puss})}},
                {"zoom17", {useTargets({2}), restoreTheatre()}},
                {"zoom18", {offer({teapotKey})}},
                {"zoom19", {mirror({goose})}},  // the cuckoo clock
                {"zoom20"},                     // the tea chest
                {"zoom22", {offer({warmer})}},
                {"zoom23"},  // the cup rack
                {"zoom24"},  // the footstool
                {"zoom26"},  // the chocolate egg
                {"zoom27"},  // the teapot
                {"zoom29", {link("zss1", "zoom30"), when(cupboardOpen, {hide("zss1"), send("cup", 2)})}},
                {.label = "zoom30", .parent = "zoom29"},  // the cupboard's lock
                {"zoom31", {offer({lion, mouse})}},
                {"zoom32", {mirror({goose}), link("zss2", "zoom33"), when(cageOpen, {hide("zss2"), send("lc", 3)})}},
                {.label = "zoom33", .parent = "zoom32"},  // the birdcage's lock
                {"zoom37", {offer({scroll})}},
                {"zoom39"},  // the egg cabinet
                {"zoom40", {offer({cakeKnife})}},
                {"zoom41"},                               // the spaniel
                {.label = "zoom42", .parent = "zoom31"},  // the sofa's embroidery
                {.label = "zoom43", .parent = "zoom39"},  // the cabinet's sun half
                {.label = "zoom44", .parent = "zoom39"},  // and its moon half
            },
    };
}

}  // namespace mossgate::room4
