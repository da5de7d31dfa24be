#include "rooms/room5/tables.h"

namespace mossgate::room5 {
namespace {

// The item is spent on the target that has the flag's number.
UseRule rule(int item, Flag used, Steps effect, Condition gate = {}) {
    return {.item = item, .target = used.number, .gate = std::move(gate), .sets = used, .effect = std::move(effect)};
}

// Any key fits any padlock. It turns in the lock before the well itself moves on.
UseRule unlock(int key, const Padlock& padlock) {
    std::vector<Step> effect{blockFor(900ms, {send("place15", padlock.waiting + 1)}), send("place15.l1", 2)};
    if (padlock.advertises) effect.emplace_back(interAdFun);
    return rule(key, use(padlock.target), Steps(effect));
}

}  // namespace

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules{
        rule(trowel, molehillDug, {send("place1", 2), interAdFun}),
        // The only way into the niche, so the jump belongs to the room and not to the brambles.
        rule(secateurs, bramblesCut, {send("place2", 2), blockFor(900ms, {goTo("zoom27")})}),
        rule(gardenFork, forkPlanted, {send("place3", 2), interAdFun}),
        rule(net, boatLanded, {send("place4", 2)}),
        rule(acorn, squirrelFed, {send("place21", 2)}),
        rule(seed, doveFed, {send("place5", 2)}),

        rule(basket, basketGiven, {send("place14", 2), interAdFun}),
        rule(bouquet.item, bouquetGiven, {send("place14", 3)}, allTaken(bouquet)),
        rule(bow, bowGiven, {send("place14", 4), interAdFun}),
        rule(hat, hatGiven, {send("place14", 5)}),

        rule(crank, bucketRaised, {send("place15", 19), interAdFun}),
        rule(goldenBall, ballReturned, {send("place16", 2)}),
        rule(candle, candleFitted, {send("place17", 2), interAdFun}),
        rule(matches, candleLit, {send("place17", 5)}),

        // In the panels. The knife stays after the press's twine, and the sack takes it only then.
        rule(winder, henWound, {hide("panel6.hitstobj26"), play("panel6.box", 2), interAdFun}),
        {.item = knife,
         .target = 28,
         .sets = twineCut,
         .keepsItem = true,
         .effect = {hide("panel8.hitstobj28"), play("panel8.box", 2)}},
        rule(knife, sackCut, {send("panel7.box", 2)}, twineCut),
        {.item = hammer,
         .target = 27,
         .gate = sackCut,
         .effect = {hide("panel7.hitstobj27"), send("panel7.box", 3), interAdFun}},

        rule(moon, moonSet, {send("place20", 3), interAdFun}),
        rule(star, starSet, {send("place20", 4)}),
        rule(sun, sunSet, {send("place20", 5), interAdFun}),
    };
    for (const Padlock& padlock : padlocks) {
        for (const int key : {jamKey, hareKey, doveKey, tinKey}) rules.push_back(unlock(key, padlock));
    }
    return joined({rules, wateringRules()});
}

}  // namespace mossgate::room5
