/*
 * Builds both sides of the watering puzzle from one table. For each pot, watering() makes the rule
 * for using the can on it, and flowerPots() makes two class rows, the pot itself and its view from
 * another scene. The rule sets the pot's use flag, both rows follow that flag, and the next pot's
 * rule is gated by it, so the order of the table is the order of play.
 */
#include "rooms/room5/tables.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"

// Eight pots, watered in turn, each give one flower of the bouquet.
namespace mossgate::room5 {
namespace {

struct Pot {
    int target;  // also the number of its clip placeN and of its use flag
    const char* className;
    // The bouquet piece it gives, counted from 29 to 36 and not an item number.
    int flower;
    int inBloom;  // its last frame
    bool advertises = false;
    // When null, the far view is farPotN and only mirrors the flower. A class named here offers
    // the flower as well.
    const char* twinClass = nullptr;
};

// Targets must run on without a gap, because each gate is use(target - 1): pot 9 waits for use(8).
constexpr std::array<Pot, 8> pots{{
    {.target = 6,
     .className = "potscopy_2318",
     .flower = 29,
     .inBloom = 6,
     .advertises = true,
     .twinClass = "f7ugj_2071"},
    {.target = 7, .className = "pots_2068", .flower = 30, .inBloom = 6},
    {.target = 8, .className = "potscopy6_2080", .flower = 31, .inBloom = 4},
    {.target = 9, .className = "pots_2065", .flower = 32, .inBloom = 6},
    {.target = 10, .className = "potscopy3_2117", .flower = 33, .inBloom = 4, .advertises = true},
    {.target = 11, .className = "potscopy5_2077", .flower = 34, .inBloom = 4},
    {.target = 12,
     .className = "potscopy4_2319",
     .flower = 35,
     .inBloom = 4,
     .advertises = true,
     .twinClass = "zresf_2114"},
    {.target = 13, .className = "potscopy2_2074", .flower = 36, .inBloom = 4},
}};

constexpr int pouring = 2;  // the first frame of a watering
// The can's delay and the Receptacle share this, so that they keep pace: blooming at frame 6 takes
// (6 - 2) * 300 ms = 1200 ms, and at frame 4 it takes 600 ms.
constexpr Millis step = 300ms;

UseRule watering(const Pot& pot) {
    // Compared by address, so the argument must be the array's own element. A copy would count as
    // neither first nor last.
    const bool first = &pot == &pots.front();
    const bool last = &pot == &pots.back();

    std::vector<Step> effect;
    if (last) {
        // No pot is left, so the letter goes, and keepsItem is false for the can.
        effect = {discard(letter)};
    } else {
        // The room brings the can back, so that it cannot be lost with the pot's scene.
        effect = {hideIcon(wateringCan), later((pot.inBloom - pouring) * step, {showIcon(wateringCan)})};
    }
    effect.push_back(send(numbered("place", pot.target), pouring));
    if (pot.advertises) effect.emplace_back(interAdFun);

    // The first gate needs frame 2 of the letter's icon, which the letter's panel sends when its
    // clue paper is used.
    return {.item = wateringCan,
            .target = pot.target,
            .gate = first ? showsFrame(letterState, 2) : Condition(use(pot.target - 1)),
            .sets = use(pot.target),
            .keepsItem = !last,
            .effect = Steps(effect)};
}

}  // namespace

std::vector<UseRule> wateringRules() {
    std::vector<UseRule> rules;
    for (const Pot& pot : pots) rules.push_back(watering(pot));
    return rules;
}

Classes flowerPots() {
    Classes classes;
    for (const Pot& pot : pots) {
        const Flag watered = use(pot.target);
        const Step flower = offerPieces(bouquet, {pot.flower});
        const auto view = [&](const Step& holds) {
            return Steps{ViewTwin{.opened = watered, .open = pot.inBloom, .holds = {holds}}};
        };
        classes.push_back(
            {pot.className,
             {Receptacle{
                 .target = pot.target, .used = watered, .done = pot.inBloom, .step = step, .offers = {flower}}}});
        classes.push_back(pot.twinClass
                              ? ClassRow{pot.twinClass, view(flower)}
                              : ClassRow{numbered("farPot", pot.target), view(mirrorPieces(bouquet, {pot.flower}))});
    }
    return classes;
}

}  // namespace mossgate::room5
