#include "rooms/room5/tables.h"
#include "rooms/widgets/animation.h"
#include "rooms/widgets/exit_animation.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"

namespace mossgate::room5 {
namespace {

void nextFrame(const Cue& cue) {
    cue.self.goTo(cue.self.frame() + 1);
}

// The fork is levered twice and the carrot pulled three times. Leaving halfway starts the taps again.
Steps carrot() {
    return {Receptacle{.target = 3, .used = forkPlanted, .done = 2},
            onFrame(2, {onClick("zs41", {nextFrame}), when(carrotPulled, {toFrame(13)})}),
            Animation{.from = 4, .to = 6, .blocks = false},
            onFrame(6, {onClick("zs42", {nextFrame})}),
            Animation{.from = 9, .to = 13, .blocks = false},
            onFrame(13, {offer({tin}), set(carrotPulled)})};
}

// He is dressed in four stages. The moon can be taken once the key in front of it has gone.
Steps hare() {
    const Steps plinth{offer({hareKey}), when(th(hareKey), {offer({moon})}), when(th(moon), {toFrame(6)})};
    return {Receptacle{.target = 14, .used = basketGiven, .waiting = 1, .done = 2},
            Receptacle{.target = 15, .used = bouquetGiven, .waiting = 2, .done = 3},
            Receptacle{.target = 16, .used = bowGiven, .waiting = 3, .done = 4},
            Receptacle{.target = 17, .used = hatGiven, .waiting = 4, .done = 5, .offers = plinth}};
}

Steps well() {
    std::vector<Step> stages;
    for (const Padlock& padlock : padlocks) {
        stages.emplace_back(Receptacle{
            .target = padlock.target, .used = use(padlock.target), .waiting = padlock.waiting, .done = padlock.done});
    }
    stages.emplace_back(
        Receptacle{.target = 22, .used = bucketRaised, .waiting = 18, .done = 22, .offers = {offer({goldenBall})}});
    return Steps(stages);
}

// The delay is the lock's own: a player who leaves at once finds the ending waiting at the next visit.
void openGate(const Cue& cue) {
    cue.self.after(300ms, [&room = cue.room] { room.goTo("zoom61"); });
}

}  // namespace

Classes receptacles() {
    const Steps note{offer({beeNote})};
    const Steps landedBoat{offer({boat})};
    const Steps nest{offer({letter, doveKey})};
    const Steps egg{offer({jewelledEgg})};
    return {
        // The molehill, the pond, the dovecote, the carrot and the carousel, each with its twin.
        {"grs_2264", {Receptacle{.target = 1, .used = molehillDug, .done = 7, .offers = note}}},
        {"_34zaswr_2083", {ViewTwin{.opened = molehillDug, .open = 7, .holds = note}}},
        {"reds_2315", {Receptacle{.target = 4, .used = boatLanded, .done = 6, .offers = landedBoat}}},
        {"c7gfuj_2096", {ViewTwin{.opened = boatLanded, .open = 6, .holds = landedBoat}}},
        {"cage_2316", {Receptacle{.target = 5, .used = doveFed, .done = 4, .offers = nest}}},
        {"d5trh_2105", {ViewTwin{.opened = doveFed, .open = 4, .holds = nest}}},
        {"cac_2309", carrot()},
        {"g7yuk_2087",
         {ViewTwin{.opened = forkPlanted},
          ViewTwin{.opened = carrotPulled, .closed = 2, .open = 13, .holds = {offer({tin})}}}},
        {"hil_2328",
         {Receptacle{.target = 24, .used = candleFitted, .done = 4},
          Receptacle{.target = 25, .used = candleLit, .waiting = 4, .done = 8, .offers = egg}}},
        {"d5ry_2042",
         {ViewTwin{.opened = candleFitted, .open = 4},
          ViewTwin{.opened = candleLit, .closed = 4, .open = 8, .holds = egg}}},

        // The brambles. Their use rule blocks the input and leads on into the niche.
        {"trcopy_2305",
         {onFrame(1, {useTargets({2}), when(bramblesCut, {toFrame(5)})}), Animation{.to = 4, .blocks = false}}},
        // The squirrel and the frog.
        {"opnbx3_2112", {Receptacle{.target = 33, .used = squirrelFed, .done = 4, .offers = {offer({seed})}}}},
        {"wertyuiol_2279",
         {Receptacle{.target = 23,
                     .used = ballReturned,
                     .done = 3,
                     .motion = Receptacle::Motion::stepped,
                     .offers = {offer({candle})}}}},
        {"balance_2282", hare()},
        {"lock1copy2_2322", well()},
        {"lckcopy2_2323", {Animation{.to = 4, .blocks = false}}},  // the padlock whose turn it is

        // The gate's lock, and the ending.
        {"ertycopy_2329",
         {Receptacle{.target = 29, .used = moonSet, .waiting = 2, .done = 3},
          Receptacle{.target = 30, .used = starSet, .waiting = 3, .done = 4},
          Receptacle{.target = 31, .used = sunSet, .waiting = 4, .done = 5, .offers = {openGate}}}},
        {"Symbol1copy29_2336", {stopAt(87), onFrame(87, {endLevel})}},
    };
}

}  // namespace mossgate::room5
