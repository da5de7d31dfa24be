// How the furniture looks from the main view and from its neighbours' close-ups. A view takes no press.
#include "rooms/room4/tea_room.h"
#include "rooms/widgets/reveal_box.h"

namespace mossgate::room4 {

Classes views() {
    return {
        // The chest of drawers.
        {"top_drawer_view", {ViewTwin{.opened = topDrawerOpen, .holds = {mirror({pineCone, scissors, matches})}}}},
        {"middle_drawer_view", {ViewTwin{.opened = middleDrawerOpen, .holds = {mirror({pipingBag})}}}},
        {"bottom_drawer_view", {ViewTwin{.opened = bottomDrawerOpen, .holds = {mirror({patternCard, invitation})}}}},

        // The dresser.
        {"gap_view", {ViewTwin{.opened = rackFull}}},
        {"rack_view", {ViewTwin{.opened = rackOpen, .holds = {mirror({cakeBox, teaBook})}}}},
        {"bin_view", {ViewTwin{.opened = binOpen, .holds = {mirrorPieces(eggs, binEggs)}}}},
        {"cupboard_view", {ViewTwin{.opened = cupboardOpen}}},
        {"bowl_view", {mirrorPieces(eggs, bowlEggs)}},

        // Along the wall: clock, egg cabinet and each of its halves, chocolate egg.
        {"clock_view", {ViewTwin{.opened = clockRunning, .holds = {mirror({candle})}}}},
        {"puzzleegg_1640", {ViewTwin{.open = 3, .holds = {mirror({hammer})}}}},
        {"sun_view", {ViewTwin{.opened = sunSolved}}},
        {"moon_view", {ViewTwin{.opened = moonSolved}}},
        {"chocolate_view", {ViewTwin{.opened = chocolateCracked, .holds = {mirror({tulipKey})}}}},

        // On the floor: the tea chest's lid and its boxes, and the footstool.
        {"lid_view", {ViewTwin{.opened = teaChestLidUp}}},
        {"boxes_view", {ViewTwin{.opened = teaChestUnlocked, .holds = {mirror({redBox, tin, giftBox})}}}},
        {"footstool_view", {ViewTwin{.opened = footstoolOpen, .holds = {mirror({polish})}}}},
    };
}

}  // namespace mossgate::room4
