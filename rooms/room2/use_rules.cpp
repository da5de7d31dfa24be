// What each item does where. A target stands on one scene or in one panel, so no rule needs to ask which is shown.
#include "rooms/room2/tables.h"

namespace mossgate::room2 {
namespace {

constexpr Millis completionDelay = 200ms;

// The prefix is a clip path with its closing dot: hideTarget(2, "panel1.") hides panel1.hhit2.
// Left empty, it means a target that stands on the scene itself.
Step hideTarget(int target, const std::string& inside = "") {
    return hide(inside + numbered("hhit", target));
}

Step adIf(bool wanted) {
    // An empty condition holds at all times and never() at none. The choice is made when the rules
    // are built, not when one is used.
    return when(wanted ? Condition() : never(), {interAdFun});
}

// An item with several uses goes after the last of them.
Step discardAfter(int item, Flag firstUse, int uses) {
    // The flags tested include the one that the current use sets, so this relies on a rule setting
    // its flag before its effect runs. They must also be numbered in a row: for the match they are
    // b(28) to b(31).
    return when(allFrom(firstUse, uses), {discard(item)});
}

// The last jewel uncovers the beads, whichever scene the player has gone to meanwhile.
Step movfun() {
    // Tested when the delay has run out, not when the jewel is set. If neither scene is showing,
    // only beadsShown is set, and restoreFlower brings up the beads on the next entry.
    const Step uncover = when(inScene("z9") || inScene("bg1"), {send("light_mc", FlowerFrame::beads)});
    return when(allFrom(jewelSet(1), petalCount), {later(completionDelay, {set(beadsShown), uncover, interAdFun})});
}

// The last egg opens the doorkeeper's shutters.
Step movfun1() {
    // Runs after each egg but passes only with the last. Unlike the jewels' ending it moves the
    // player to z27, wherever they have gone during the delay.
    return when(allFrom(eggPlaced(1), eggs.last),
                {later(completionDelay, {set(shuttersOpen), goTo("z27"), interAdFun})});
}

// Keys, targets and flags run in step: rabbit 1 takes item 5 on target 2 and sets b(2), and rabbit
// 5 takes item 9 on target 6 and sets b(6). The five keys must keep consecutive numbers.
UseRule unlockRabbit(int rabbit) {
    const int target = rabbitTarget(rabbit);
    return {
        .item = heartKey + rabbit - 1,
        .target = target,
        .sets = rabbitUnlocked(rabbit),
        .effect = {hideTarget(target, "panel1."), send(numbered("panel1.pn", rabbit), 2), adIf(rabbit == petalCount)}};
}

// Petals go on strictly in order, each gated on the one before. The third uses target 9, needs
// b(8), sets b(9) and sends the lamp to frame 4. The single item stands for all five petals, so it
// is kept until the fifth, while its icon loses one petal at a time.
UseRule fitPetal(int petal) {
    const int target = petalTarget(petal);
    const std::string holder = petal == 1 ? "" : "light_mc.";  // the first target is the scene's own
    return {.item = petals,
            .target = target,
            .gate = petal == 1 ? Condition() : petalFitted(petal - 1),
            .sets = petalFitted(petal),
            .keepsItem = petal < petalCount,
            .effect = {hide(numbered("inventory.obj3.ob", petal)), hideTarget(target, holder),
                       send("light_mc", FlowerFrame::withPetals(petal)), adIf(petal == petalCount)}};
}

// No gate, so the jewels may come in any order. movfun() is attached to each of them because any
// one may turn out to be the last.
UseRule setJewel(int petal) {
    const int target = jewelTarget(petal);
    return {.item = firstJewel + petal - 1,
            .target = target,
            .sets = jewelSet(petal),
            .effect = {makeOpaque(numbered("light_mc.hhit", target)), movfun()}};
}

// The target lies over the tile's cell, which takes the presses from now on.
UseRule placeTile(const Tile& tile) {
    return {.item = tile.item,
            .target = tile.target,
            .sets = tile.placed,
            .effect = {makeOpaque(std::string("pzbox.") + tile.cell), hideTarget(tile.target)}};
}

// No candle can be placed until all of them have been found. The item is kept through the uses
// while its count goes down, and discarded with the fourth candle.
UseRule standCandle(const Lantern& lantern) {
    return {.item = candles.item,
            .target = lantern.candleTarget,
            .gate = allTaken(candles),
            .sets = lantern.hasCandle,
            .keepsItem = true,
            .effect = {spendPiece(candles), send(lantern.clip, LanternFrame::candle),
                       discardAfter(candles.item, lanterns.front().hasCandle, lanterns.size())}};
}

// The match's icon is hidden while the flame runs, and putToolsBack returns it. Kindling starts at
// frame 4, whereas a scene entered later shows the lit lantern at frame 7 at once.
UseRule kindle(const Lantern& lantern) {
    return {.item = match,
            .target = lantern.matchTarget,
            .sets = lantern.kindled,
            .keepsItem = true,
            .effect = {hideIcon(match), send(lantern.clip, LanternFrame::kindling),
                       discardAfter(match, lanterns.front().kindled, lanterns.size()), adIf(lantern.advertises)}};
}

// The target is not hidden afterwards, because windDown needs it for the crank.
UseRule hang(const Blind& blind) {
    return {.item = rolledBlinds.item,
            .target = blind.target,
            .gate = allTaken(rolledBlinds),
            .sets = blind.hung,
            .keepsItem = true,
            .effect = {spendPiece(rolledBlinds), makeOpaque(blind.clip),
                       discardAfter(rolledBlinds.item, blinds.front().hung, blinds.size())}};
}

// Shares its target with hang(); the item in use tells the two rules apart, and the gate keeps the
// crank from working on an empty window.
UseRule windDown(const Blind& blind) {
    return {.item = crank,
            .target = blind.target,
            .gate = blind.hung,
            .sets = blind.wound,
            .keepsItem = true,
            .effect = {hideIcon(crank), hideTarget(blind.target), send(blind.clip, 2),
                       discardAfter(crank, blinds.front().wound, blinds.size()), adIf(blind.advertises)}};
}

// Cup 1 has target 36 and flag b(41). All three eggs must be found before the first can be placed.
UseRule placeEgg(int cup) {
    const int target = cupTarget(cup);
    return {.item = eggs.item,
            .target = target,
            .gate = allTaken(eggs),
            .sets = eggPlaced(cup),
            .keepsItem = true,
            .effect = {spendPiece(eggs), hideTarget(target, "board_mc."), send(numbered("board_mc.round", cup), 2),
                       discardAfter(eggs.item, eggPlaced(1), eggs.last), movfun1()}};
}

}  // namespace

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules{
        {.item = ironKey,
         .target = 1,
         .sets = casketUnlocked,
         .effect = {hide("hhit1"), send("box_mc", 2), interAdFun}},
        {.item = scissors, .target = 17, .sets = parcelCut, .effect = {hide("panel4.hhit17"), send("panel4.obj17", 2)}},
        {.item = knob, .target = 18, .sets = knobFitted, .effect = {hide("hhit18"), send("draw1", 2), interAdFun}},
        {.item = screwdriver,
         .target = 31,
         .sets = plankOff,
         .effect = {hide("hhit31"), send("board_mc", 2), interAdFun}},
    };
    // Each number from 1 to 5 yields three rules, one each for a rabbit, a petal and a jewel. With
    // the tables below the list comes to 42 rules.
    for (int n = 1; n <= petalCount; ++n) rules.insert(rules.end(), {unlockRabbit(n), fitPetal(n), setJewel(n)});
    for (const Tile& tile : tiles) rules.push_back(placeTile(tile));
    for (const Lantern& lantern : lanterns) rules.insert(rules.end(), {standCandle(lantern), kindle(lantern)});
    for (const Blind& blind : blinds) rules.insert(rules.end(), {hang(blind), windDown(blind)});
    for (int cup = 1; cup <= eggs.last; ++cup) rules.push_back(placeEgg(cup));
    return rules;
}

}  // namespace mossgate::room2
