/*
 * Pairs each item with the target it works on, the condition it needs, the flag it sets and the
 * clips it moves. Effects mostly just start a clip; the receptacles in props.cpp wait on its
 * frames and offer what is inside. The flags keep the outcome, and the scenes restore their look
 * from them.
 */
#include "rooms/room3/attic.h"

namespace mossgate::room3 {
namespace {

// A chick drops onto its peg over one step; with the last, the hen stands up at once.
void seatChick(const Cue& cue) {
    spendPiece(fiveChicks)(cue);
    // Read after the spend, so the count takes in this chick.
    const int seated = cue.room.piecesSpent(chicks);
    cue.room.set(chicksHome(seated));
    const Clip hen = cue["place3"];
    // The hen rests on odd frames, so this leaves her on an even one and her receptacle steps her
    // to the next: 3, 4, 5.
    if (fiveChicks.held(cue.room) > 0) return hen.goTo(hen.frame() + 1);
    // The rule keeps the item, so the icon must go here, once no chick is left.
    discard(chicks)(cue);
    hen.goTo(hen.length());
}

UseRule placeEgg(const Niche& niche) {
    return {.item = niche.egg,
            .target = eggNiches,
            .sets = niche.filled,
            .effect = {send(std::string("place5.") + niche.part, 2),
                       when(allEggsPlaced(), {hide("place5.hitstobj17"), send("place5.pux.puz", 2), interAdFun})}};
}

}  // namespace

std::vector<UseRule> rules() {
    // Brush on white egg has two rows; eggHalfPainted keeps their gates apart, so one stroke
    // cannot match both.
    std::vector<UseRule> table{
        {.item = magnet, .target = fishbowl, .sets = keyFishedOut, .effect = {send("place1", 2), interAdFun}},
        {.item = ironKey, .target = deskKeyhole, .sets = deskOpen, .effect = {send("place2", 2)}},
        {.item = chicks, .target = henPegs, .gate = allTaken(fiveChicks), .keepsItem = true, .effect = {seatChick}},
        {.item = crank, .target = winch, .sets = blindRaised, .effect = {send("place4", 2)}},
        {.item = moon,
         .target = cabinetLock,
         .sets = cabinetOpen,
         .effect = {send("place5.lo", 2), blockFor(900ms, {send("place5", 2), interAdFun})}},
        {.item = doorKey, .target = doorKeyhole, .sets = doorUnlocked, .effect = {send("fdoor", 2)}},
        {.item = chisel,
         .target = uncarvedBlock,
         .sets = carvingBegun,
         .effect = {hide("panel6.hitstobj11"), send("panel6.plate", 2)}},
        {.item = dye, .target = whiteEgg, .sets = dyePoured, .effect = {send("panel6.plate1", 2)}},
        // The brush paints the egg a half at a time, and comes back to its slot in between.
        {.item = brush,
         .target = whiteEgg,
         .gate = dyePoured && !eggHalfPainted,
         .keepsItem = true,
         .effect = {hideIcon(brush), send("panel6.plate1", 3)}},
        {.item = brush,
         .target = whiteEgg,
         .gate = eggHalfPainted,
         .sets = eggPainted,
         .effect = {hide("panel6.hitstobj12"), send("panel6.plate1", 10)}},
        {.item = clockHands, .target = clockDial, .sets = handsFitted, .effect = {send("clock", 2), interAdFun}},
    };
    // The egg rules share one target, so the item alone picks the niche.
    for (const Niche& niche : niches) table.push_back(placeEgg(niche));
    return table;
}

}  // namespace mossgate::room3
