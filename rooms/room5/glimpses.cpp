#include <utility>

#include "rooms/room5/tables.h"
#include "rooms/widgets/reveal_box.h"

// What is seen of a prop from scenes other than its own. A glimpse follows the flags and takes no presses.
namespace mossgate::room5 {
namespace {

Steps lyingAbout(int item) {
    return {when(th(item), {hide("")})};
}

Steps holding(Flag opened, int frame, std::vector<int> items) {
    return {ViewTwin{.opened = opened, .open = frame, .holds = {mirror(std::move(items))}}};
}

// Goes from frame to frame for as long as each stage's flag is set.
Step stages(const std::vector<std::pair<Flag, int>>& reached) {
    std::vector<Step> steps;
    int from = 1;
    for (const auto& [flag, frame] : reached) {
        steps.emplace_back(ViewTwin{.opened = flag, .closed = std::exchange(from, frame), .open = frame});
    }
    return when({}, Steps(steps));
}

}  // namespace

Classes glimpses() {
    return {
        {"looseMatches", lyingAbout(matches)},
        {"looseCan", lyingAbout(wateringCan)},
        {"looseHammer", lyingAbout(hammer)},
        {"loosePress", lyingAbout(leafPress)},
        {"looseHen", lyingAbout(hen)},

        {"farHotel", {stages({{hotelAjar, 2}, {hotelOpen, 18}})}},
        {"farChest", holding(chestOpen, 2, {crank, trowel})},
        {"farShedDoor", {stages({{shedOpen, 2}})}},
        {"farOakDoor", {stages({{oakEntered, 4}})}},
        {"farBrambles", {stages({{bramblesCut, 3}})}},
        {"farHamper", holding(hamperOpen, 3, {bow})},
        {"farSquirrel", holding(squirrelFed, 4, {seed})},
        {"farFrog", holding(ballReturned, 3, {candle})},
        {"farHare",
         {stages({{basketGiven, 2}, {bouquetGiven, 3}, {bowGiven, 4}, {hatGiven, 5}, {th(moon), 6}}),
          onFrame(5, {mirror({hareKey})})}},
        {"farWell",
         {stages({{use(18), 5}, {use(19), 9}, {use(20), 14}, {use(21), 18}, {bucketRaised, 22}}),
          onFrame(22, {mirror({goldenBall})})}},
        {"farGateLock", {stages({{gateUncovered, 2}, {moonSet, 3}, {starSet, 4}, {sunSet, 5}})}},

        {"farJamCupboard", holding(jamCupboardOpen, 2, {jamKey, knife})},
        {"farLockedCupboard", holding(lockedCupboardOpen, 2, {net})},
        {"farPlainCupboard", holding(plainCupboardOpen, 2, {hat})},
    };
}

}  // namespace mossgate::room5
