// What each scene arms, and how it takes its look from the flags. content/room2/README.md tells what each shows.
#include "rooms/room2/tables.h"

namespace mossgate::room2 {
namespace {

// The close-up and the main view have the same frames of the flower lamp.
void restoreFlower(const Cue& cue) {
    const Clip flower = cue["light_mc"];
    // A count is enough to choose the frame, because each petal's rule is gated on the petal
    // before it, so there are no gaps. Three petals give frame 4, and all five give 6.
    flower.goTo(FlowerFrame::withPetals(cue.room.countSet(b, petalFitted(1).number, petalFitted(petalCount).number)));
    for (int petal = 1; petal <= petalCount; ++petal) {
        // Jewels can be set in any order, so each is looked up by itself. Petal 2 has flag b(13)
        // and clip hhit13 inside the lamp.
        if (cue.room.has(jewelSet(petal))) flower[numbered("hhit", jewelTarget(petal))].setAlpha(1);
    }
    // The later stage must come last. Once the beads are solved both flags are set, and in the
    // other order the lamp would fall back from the egg to the beads.
    if (cue.room.has(beadsShown)) flower.goTo(FlowerFrame::beads);
    if (cue.room.has(beadsSolved)) flower.goTo(FlowerFrame::egg);
}

Step restoreTiles(std::string grid) {
    // The same four cells are restored in two places, under reddraw.pzbox1 in the main view and
    // under pzbox in the close-up, so the caller names the grid.
    return [=](const Cue& cue) {
        for (const Tile& tile : tiles) {
            if (cue.room.has(tile.placed)) cue[grid][tile.cell].setAlpha(1);
        }
    };
}

void offerGaps(const Cue& cue) {
    for (const Tile& tile : tiles) {
        // Every gap is armed first and the filled ones are hidden afterwards, which leaves the
        // scene as placeTile's effect does. A target left showing would cover its tile's cell and
        // take the presses meant for it.
        useTargets({tile.target})(cue);
        if (cue.room.has(tile.placed)) cue[numbered("hhit", tile.target)].hide();
    }
}

void restoreEggCups(const Cue& cue) {
    // The cups are looked up inside board_mc, so both callers send that clip to its frame before
    // they run this.
    for (int cup = 1; cup <= eggs.last; ++cup) {
        if (cue.room.has(eggPlaced(cup))) cue[numbered("board_mc.round", cup)].goTo(2);
    }
}

void restoreBlinds(const Cue& cue) {
    for (const Blind& blind : blinds) {
        if (cue.room.has(blind.hung)) cue[blind.clip].setAlpha(1);
        // A blind that hangs but is not wound keeps its target, since the crank is used on the
        // same one as the rolled blind was.
        if (!cue.room.has(blind.wound)) continue;
        cue[numbered("hhit", blind.target)].hide();
        // Goes straight to the end of the run, which differs by blind: 35 for the first and 60 for
        // the others. Using the crank sends the clip to frame 2 instead.
        cue[blind.clip].goTo(blind.lastFrame);
    }
}

void restoreBlindsFromAfar(const Cue& cue) {
    for (const Blind& blind : blinds) {
        if (cue.room.has(blind.hung)) cue[blind.clip].setAlpha(1);
        // In the main view frame 2 stands for a blind that is already down, so lastFrame plays no
        // part here.
        if (cue.room.has(blind.wound)) cue[blind.clip].goTo(2);
    }
}

Step restoreLantern(const Lantern& lantern, int litFrame) {
    // The stages are applied in order and the last that holds wins: a lit lantern passes through
    // frames 2 and 3 to litFrame. The candle and the flame are looked at only if the lantern is
    // open. litFrame is 7 in the close-up and 4 in the main view.
    return when(lantern.opened, {send(lantern.clip, LanternFrame::open),
                                 when(lantern.hasCandle, {send(lantern.clip, LanternFrame::candle)}),
                                 when(lantern.kindled, {send(lantern.clip, litFrame)})});
}

void restoreLanternsFromAfar(const Cue& cue) {
    for (const Lantern& lantern : lanterns) restoreLantern(lantern, LanternFrame::litFromAfar)(cue);
}

// Once it is off the door, the plank leans at its foot.
void restorePlank(const Cue& cue) {
    // Sets the visibility both ways, so it has to run on entry even while the plank is still on
    // the door.
    cue["wood_mc"].setVisible(cue.room.has(plankOff));
}

// A drawer's lock has a close-up of its own until it is solved.
Step lockedDrawer(const char* drawer, const char* hotSpot, const char* lockScene, Flag solved) {
    // The empty condition holds at all times and serves to bundle two steps into one. The hot spot
    // is armed first, and hidden again if the lock is already solved.
    return when({}, {onPress(hotSpot, {goTo(lockScene)}), when(solved, {hide(hotSpot), send(drawer, 2)})});
}

// The bell opens the door once the doorkeeper is awake.
void gir2hitfn(const Cue& cue) {
    // A reference, so that the change below is kept in the room and outlasts the scene.
    Level2::Doorkeeper& doorkeeper = cue.roomAs<Level2>().vicount;
    // Turns away a press while the doorkeeper sleeps and also a second press, as the state has
    // then moved on to rungFor.
    if (doorkeeper != Level2::Doorkeeper::woken) return;
    doorkeeper = Level2::Doorkeeper::rungFor;
    cue["hole_mc"].goTo(2);
}

// Rebuilds the whole view from the flags, earlier stages before later ones. The door board goes to
// frame 2 once the plank is off and on to 3 when all three eggs are in. brd_hit1 starts hidden,
// and only that last step shows it and makes it lead to z27.
Steps mainViewScript() {
    return {hide("brd_hit1"),
            mirror({note}, "girl_mc"),
            mirror({heartKey, starKey, moonKey, cloverKey, diamondKey, workbox, parcel, matchbox}),
            mirrorPieces(rabbits),
            mirrorPieces(rolledBlinds, {1, 2, 3}),
            when(casketUnlocked, {send("box_mc", 2)}),
            when(knobFitted, {send("draw1", 2)}),
            when(lowerDrawerOpen, {send("draw2", 2)}),
            when(lanternsSolved, {send("draw3", 2)}),
            when(lettersSolved, {send("gdraw1", 2)}),
            when(weatherSolved, {send("gdraw2", 2)}),
            restoreFlower,
            restoreTiles("reddraw.pzbox1"),
            when(pictureSolved, {send("reddraw", 2), mirrorPieces(eggs, {3}, "reddraw.pzbox1")}),
            restoreBlindsFromAfar,
            restoreLanternsFromAfar,
            restorePlank,
            when(plankOff, {send("board_mc", 2), restoreEggCups}),
            when(allFrom(eggPlaced(1), eggs.last),
                 {hide("hit23"), send("board_mc", 3), show("brd_hit1"), onPress("brd_hit1", {goTo("z27")})})};
}

std::vector<Scene> scenes() {
    std::vector<Scene> all{
        {mainView, mainViewScript()},
        {"z1", {offer({note}, "girl_mc")}},
        {"z2", {offer({heartKey})}},
        {"z3", {useTargets({1}), when(casketUnlocked, {hide("hhit1"), send("box_mc", casketOpenFrame)})}},
        {"z4", {offerPieces(rabbits)}},
        {"z5", {offer({starKey})}},
        {"z6", {offer({moonKey})}},
        {"z7", {offer({cloverKey})}},
        {"z8", {offer({diamondKey, parcel})}},
        {"z9", {useTargets({7}), when(petalFitted(1), {hide("hhit7")}), restoreFlower}},
        {.label = "z10", .parent = "z9"},
        {"z11", {offer({workbox})}},
        {"z12", {useTargets({18}), when(knobFitted, {hide("hhit18"), send("draw1", upperDrawerOpenFrame)})}},
        {"z13",
         {lockedDrawer("gdraw1", "pzhit2", "z19", lettersSolved),
          lockedDrawer("gdraw2", "pzhit3", "z18", weatherSolved), offerPieces(rolledBlinds, {2})}},
        {"z14", {offerGaps, restoreTiles("pzbox"), when(pictureSolved, {send("pzbox", 2)})}},
        {"z15", {offerPieces(rolledBlinds, {1})}},
        {"z16", {offerPieces(rolledBlinds, {2})}},
        {"z17", {offerPieces(rolledBlinds, {3}), restorePlank}},
        {.label = "z18", .parent = "z13"},
        {.label = "z19", .parent = "z13"},
        {"z24", {lockedDrawer("bluedraw", "pzhit4", "z25", lanternsSolved)}},
        {.label = "z25", .parent = "z24"},
        {"z26", {useTargets({31}), when(plankOff, {hide("hhit31"), send("board_mc", doorCupsFrame), restoreEggCups})}},
        {"z27", {onPress("gir2hit", {gir2hitfn})}},
        {"z28", {offer({matchbox})}},
        {"z29", {useTargets({32, 33, 34, 35}), restoreBlinds}},
    };
    // The lanterns' scenes, z20 to z23, differ only in their table row, so they are generated from
    // it.
    for (const Lantern& lantern : lanterns) {
        all.push_back({lantern.scene, {restoreLantern(lantern, LanternFrame::lit)}});
    }
    // Wraps each script, including the empty ones of scenes that only name a parent. putToolsBack
    // goes first, so that the scene's own steps read the flags as it leaves them.
    for (Scene& scene : all) scene.script = {putToolsBack, when({}, scene.script)};
    return all;
}

}  // namespace

// The list leaves out the four scenes that have a parent, z10, z18, z19 and z25, and also z27,
// which is entered through goTo from the door and after the last egg.
Navigation::Values navigation() {
    return {.bg1array = {"z1",  "z2",  "z3",  "z4",  "z5",  "z6",  "z7",  "z8",  "z9",  "z11", "z12", "z13",
                         "z14", "z15", "z16", "z17", "z28", "z20", "z21", "z22", "z23", "z24", "z26", "z29"},
            .scenes = scenes()};
}

}  // namespace mossgate::room2
