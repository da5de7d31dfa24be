#include "rooms/room5/tables.h"
#include "rooms/widgets/reveal_box.h"

// What is seen of a prop from scenes other than its own. A glimpse follows the flags and takes no presses.
namespace mossgate::room5 {
namespace {

Steps lyingAbout(int item) {
    return {when(th(item), {hide("")})};
}

struct State {
    Flag reached;
    int frame;
};

// Goes from state to state for as long as each has been reached. The last one shows the items not yet taken.
Steps showing(const std::vector<State>& states, std::vector<int> items = {}) {
    std::vector<Step> steps;
    int from = 1;
    for (const State& state : states) {
        steps.emplace_back(ViewTwin{.opened = state.reached, .closed = from, .open = state.frame});
        from = state.frame;
    }
    steps.push_back(onFrame(from, {mirror(std::move(items))}));
    return Steps(steps);
}

Steps well() {
    std::vector<State> states;
    for (const Padlock& padlock : padlocks) states.push_back({use(padlock.target), padlock.done});
    states.push_back({bucketRaised, 22});
    return showing(states, {goldenBall});
}

}  // namespace

Classes glimpses() {
    return {
        {"looseMatches", lyingAbout(matches)},
        {"looseCan", lyingAbout(wateringCan)},
        {"looseHammer", lyingAbout(hammer)},
        {"loosePress", lyingAbout(leafPress)},
        {"looseHen", lyingAbout(hen)},

        {"farHotel", showing({{hotelAjar, 2}, {hotelOpen, 18}})},
        {"farChest", showing({{chestOpen, 2}}, {crank, trowel})},
        {"farShedDoor", showing({{shedOpen, 2}})},
        {"farOakDoor", showing({{oakEntered, 4}})},
        {"farBrambles", showing({{bramblesCut, 3}})},
        {"farHamper", showing({{hamperOpen, 3}}, {bow})},
        {"farDovecote", showing({{doveFed, 4}}, {letter, doveKey})},
        {"farSquirrel", showing({{squirrelFed, 4}}, {seed})},
        {"farFrog", showing({{ballReturned, 3}}, {candle})},
        {"farHare", showing({{basketGiven, 2}, {bouquetGiven, 3}, {bowGiven, 4}, {hatGiven, 5}}, {hareKey, moon})},
        {"farWell", well()},
        {"farGateLock", showing({{gateUncovered, 2}, {moonSet, 3}, {starSet, 4}, {sunSet, 5}})},

        {"farJamCupboard", showing({{jamCupboardOpen, 2}}, {jamKey, knife})},
        {"farLockedCupboard", showing({{lockedCupboardOpen, 2}}, {net})},
        {"farPlainCupboard", showing({{plainCupboardOpen, 2}}, {hat})},
    };
}

}  // namespace mossgate::room5
