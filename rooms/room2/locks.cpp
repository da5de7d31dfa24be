#include "rooms/room2/tables.h"
#include "rooms/widgets/grid_lock.h"

namespace mossgate::room2 {
namespace {

constexpr DialLock::Timing brisk{.arming = 0ms, .effect = 100ms};

// Until all four are lit, no setting matches.
bool inOrderOfLighting(const Cue& cue, const std::vector<int>& shown) {
    return shown == cue.roomAs<Level2>().pusharray;
}

// Frame n of a cell is the picture's nth piece. Each row is a quarter of the picture, with one loose tile in it.
GridLock pictureGrid() {
    constexpr int tile = GridLock::anyFrame;
    return {.rows = {{.cells = {"e", {1, 2, 3, 4}}, .pattern = {3, 4, 7, tile}},
                     {.cells = {"e", {5, 6, 7, 8}}, .pattern = {1, 2, tile, 6}, .freezesWhole = true},
                     {.cells = {"e", {9, 10, 11, 12}}, .pattern = {9, tile, 13, 14}, .freezesWhole = true},
                     {.cells = {"e", {13, 14, 15, 16}}, .pattern = {tile, 12, 15, 16}}},
            .frames = 16,
            .gate = allFrom(tiles.front().placed, tiles.size()),
            .solved = pictureSolved,
            .effect = {when(inScene("z14"), {send("/pzbox", 2)}), when(inScene("bg1"), {send("/reddraw", 2)}),
                       onShowInterstitialClick}};
}

}  // namespace

Classes locks() {
    return {
        // The doll's note shows which beads are lit.
        {"puzzlea1",
         {DialLock{.parts = {"f", 12},
                   .frames = 2,
                   .target = {2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 1, 1},
                   .gate = noteRead,
                   .timing = brisk,
                   .effect = {set(beadsSolved), discard(note), interAdFun, goTo("z9")}}}},
        // The blinds show the weather.
        {"puzzlea2",
         {DialLock{.parts = {"c", 4},
                   .frames = 4,
                   .target = {4, 1, 3, 2},
                   .timing = brisk,
                   .effect = {set(weatherSolved), onShowInterstitialClick, goTo("z13")}}}},
        // The alphabet card's pictures begin with the letters.
        {"puzzlea3",
         {DialLock{.parts = {"s", 5},
                   .frames = 26,
                   .target = {10, 5, 19, 21, 19},
                   .gate = cardRead,
                   .timing = brisk,
                   .effect = {set(lettersSolved), discard(alphabetCard), interAdFun, goTo("z13")}}}},
        {"puzzlea4",
         {DialLock{.parts = {"eg", 4},
                   .frames = 4,
                   .matches = inOrderOfLighting,
                   .timing = brisk,
                   .effect = {set(lanternsSolved), interAdFun, goTo("z24")}}}},
        {"puzzlea5", {pictureGrid(), onFrame(2, {offerPieces(eggs, {3})})}},
    };
}

}  // namespace mossgate::room2
