#include "rooms/room3/attic.h"

namespace mossgate::room3 {
namespace {

// A container that a lock in a nested close-up opens.
struct Locked {
    std::string clip;
    Flag opened;
    int openFrame = 2;

    Step restore() const { return when(opened, {send(clip, openFrame)}); }

    // Its own scene leads to the lock until it is open.
    Step leadsTo(const std::string& lockScene, const std::string& button) const {
        return when({}, {linkUntil(opened, button, lockScene), restore()});
    }
};

// Each chick moves the hen two frames on.
Step restoreHen(std::string path) {
    return [=](const Cue& cue) { cue[path].goTo(1 + 2 * cue.room.countSet(use, 3, 7)); };
}

}  // namespace

Navigation::Values scenes() {
    const Locked icebox{"cup1", iceboxOpen};
    const Locked seaChest{"cup2", seaChestOpen};
    const Locked cupboard{"lockc", cupboardOpen, 3};
    const Locked lacquerBox{"box", lacquerBoxOpen};
    const Locked coop{"cup5", coopOpen, 4};
    const Step restoreTiles = when(tilesSorted, {send("puzz", 2)});
    const Step restoreClock = when(handsFitted, {send("clock", 2), when(cuckooOut, {send("clock", 3)})});
    const Step restoreFarHen = restoreHen("place3.pl.pl1");

    const Steps attic{
        when(doorUnlocked, {hide("hit20")}),
        when(th(magnet), {hide("hit1")}),
        mirror({magnet, invitation, phone, brush}),
        when(easelSeen, {send("cloth", 2)}),
        when(deskOpen, {send("place2", 4), mirror({toolRoll, envelope, sketchbook}, "place2")}),
        icebox.restore(),
        restoreClock,
        // The dial takes the hands from here too, but must not swallow the tap that asks for a nearer look.
        when(!handsFitted, {link("clock.hitstobj15", "zoom9")}),
        seaChest.restore(),
        cupboard.restore(),
        restoreFarHen,
        restoreTiles,
        lacquerBox.restore(),
        coop.restore(),
    };

    return {
        .bg1array = {"zoom1",  "zoom2",  "zoom17", "zoom3",  "zoom4",  "zoom5",  "zoom8",  "zoom9", "zoom10", "zoom11",
                     "zoom13", "zoom15", "zoom18", "zoom20", "zoom23", "zoom26", "zoom27", "zoom2", "zoom24", "zoom31"},
        .scenes =
            {
                {mainView, attic},
                {"zoom1", {offer({magnet})}},
                {"zoom2"},  // the desk
                {"zoom3"},  // the goldfish bowl
                {"zoom4", {when(!easelSeen, {play("cloth", 2)}), set(easelSeen)}},
                {"zoom5", {icebox.leadsTo("zoom7", "zss1"), when(cupboardOpen, {show("cupboardDoor")})}},
                {.label = "zoom7", .parent = "zoom5"},
                {"zoom8", {offer({invitation})}},
                {"zoom9", {restoreClock}},
                {"zoom10", {coop.leadsTo("zoom28", "zss2")}},
                {.label = "zoom28", .parent = "zoom10"},
                {"zoom11", {set(vanesSeen)}},
                {"zoom13", {cupboard.leadsTo("zoom29", "zss3")}},
                {.label = "zoom29", .parent = "zoom13"},
                {"zoom15", {link("zss4", "zoom16"), mirror({brush}), restoreFarHen}},
                {.label = "zoom16", .script = {offer({brush}), restoreHen("place3")}, .parent = "zoom15"},
                {"zoom17"},  // the blind, and the mural behind it
                {.label = "zoom30", .parent = "zoom17"},
                {"zoom18", {seaChest.leadsTo("zoom19", "zss5")}},
                {.label = "zoom19", .parent = "zoom18"},
                {"zoom20", {link("zss6", "zoom22"), restoreTiles}},
                {.label = "zoom22", .script = {restoreTiles}, .parent = "zoom20"},
                {"zoom23", {offer({phone})}},
                {"zoom24", {lacquerBox.leadsTo("zoom25", "zss61")}},
                {.label = "zoom25", .parent = "zoom24"},
                {"zoom26"},  // the cabinet, and its switches
                {.label = "zoom32", .parent = "zoom26"},
                {"zoom27"},  // the slate and the lay figure
                {"zoom31"},  // the door's lock
            },
    };
}

}  // namespace mossgate::room3
