// The eight puzzles, what each opens, and how that looks from other scenes.

#include "rooms/room1/tables.h"
#include "rooms/widgets/dial_lock.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_box.h"
#include "rooms/widgets/tile_pairs.h"

namespace mossgate::room1 {
namespace {

// Shared by all eight locks, so a change here alters the pace of each one.
constexpr DialLock::Timing timing{.arming = 300ms, .effect = 100ms};

// The full ark shows the weather on its sail.
Classes seaChest() {
    // One list feeds both the chest's offer and its twin's mirror, so the two views cannot
    // disagree about what is inside. The lock has no gate and can be solved from the start, with
    // s1 to s4 on frames 1, 4, 2 and 3.
    const std::vector<int> contents{stripedEgg, roundBlock};
    return {
        {"puzzle1",
         {DialLock{.parts = {"s", 4},
                   .frames = 4,
                   .target = {1, 4, 2, 3},
                   .solved = seaChestOpen,
                   .timing = timing,
                   .effect = {set(seaChestOpen), interAdFun, goTo("pg2")}},
          RevealBox{.opened = seaChestOpen, .open = 3, .holds = {offer(contents)}}}},
        {"cu9ifoviuo_819", {ViewTwin{.opened = seaChestOpen, .open = 3, .holds = {mirror(contents)}}}},
    };
}

// The song sheet says which instrument plays how many notes.
Classes piano() {
    // The gate is set by opening the song sheet's panel, not by merely owning the sheet. The
    // effect sets pianoOpen before it jumps, because scene "s7" tests that flag on arrival to hide
    // the hot spot that leads back to the puzzle.
    return {
        {"puzzle2",
         {DialLock{.parts = {"s", 3},
                   .frames = 3,
                   .target = {3, 1, 2},
                   .gate = examined(songSheet),
                   .solved = pianoOpen,
                   .timing = timing,
                   .effect = {set(pianoOpen), discard(songSheet), interAdFun, goTo("s7")}}}},
        {"vioh_802", {RevealBox{.opened = pianoOpen, .holds = {offer({squareBlock})}}}},
        {"farPiano", {ViewTwin{.opened = pianoOpen, .holds = {mirror({squareBlock})}}}},
    };
}

// Its digits count the things on Nanny's tray.
Classes workBox() {
    // The gate is set by visiting scene "s29"; until then the right digits do not count. The pin
    // is written out in both the offer and the mirror, so a change to one has to be made in the
    // other.
    return {
        {"puzzle3",
         {DialLock{.parts = {"s", 4},
                   .frames = 10,
                   .target = {2, 1, 4, 7},
                   .gate = traySeen,
                   .solved = workBoxOpen,
                   .timing = timing,
                   .effect = {set(workBoxOpen), onShowInterstitialClick, goTo("pg2")}},
          RevealBox{.opened = workBoxOpen, .holds = {offer({pin})}}}},
        {"uog0copy2_778", {ViewTwin{.opened = workBoxOpen, .holds = {mirror({pin})}}}},
    };
}

// The lock behind the pillow follows the bear's way to bed, and opens the drawer.
Classes bed() {
    // Used both as the lock's target and to draw the solved dials, so the picture always matches
    // the answer: s1 on frame 2, s2 on 3, s3 on 1 and s4 on 4.
    const std::vector<int> bedtime{2, 3, 1, 4};
    // Puts the dials back on the answer wherever they are seen again after solving: in the puzzle,
    // behind the pillow and on the far view. The list is captured by copy, since the step outlives
    // this function.
    const Step showSolved = when(bedDrawerOpen, {[bedtime](const Cue& cue) {
                                     // Dial names count from 1, so the number is raised before it
                                     // is used.
                                     int dial = 0;
                                     for (const int frame : bedtime) cue[numbered("s", ++dial)].goTo(frame);
                                 }});
    // Shared by the pillow that is tapped away and the one that is found already lifted, so both
    // show the same dials and lead to "s15".
    const Steps behindPillow{showSolved, show("lens"), onPress("hitpillow", {goTo("s15")})};
    return {
        {"puzzle4",
         {DialLock{.parts = {"s", 4},
                   .frames = 4,
                   .target = bedtime,
                   .gate = storySeen,
                   .solved = bedDrawerOpen,
                   .timing = timing,
                   .effect = {set(bedDrawerOpen), interAdFun, goTo("s13")}},
          showSolved}},
        {"tfuocdpouf_878",
         {TapBox{.button = "pillow", .event = ClipEvent::press, .opened = pillowLifted, .holds = behindPillow}}},
        {"tfuocdpoufcopy6_530", {RevealBox{.opened = pillowLifted, .holds = behindPillow}}},
        {"farPillow", {ViewTwin{.opened = pillowLifted, .holds = {showSolved}}}},
        {"uifvyu_131", {RevealBox{.opened = bedDrawerOpen, .holds = {offer({heartKey})}}}},
        {"farBedDrawer", {ViewTwin{.opened = bedDrawerOpen, .holds = {mirror({heartKey})}}}},
    };
}

// The third faces of the nine cubes make one picture.
Classes henHouse() {
    // The parentheses in the target matter: std::vector(9, 3) is nine threes, one for each cube,
    // while braces would make a list of just 9 and 3. The effect moves the clip to frame 2 and
    // stays in the scene, where the egg and the first star piece are offered.
    return {
        {"puzzle5",
         {DialLock{.parts = {"s", 9},
                   .frames = 3,
                   .target = std::vector(9, 3),
                   .solved = henHouseOpen,
                   .timing = timing,
                   .effect = {set(henHouseOpen), interAdFun, toFrame(2)}},
          RevealBox{.opened = henHouseOpen, .holds = {offer({zigzagEgg}), offerPieces(stars, {1})}}}},
        {"cgd_576", {ViewTwin{.opened = henHouseOpen, .holds = {mirror({zigzagEgg}), mirrorPieces(stars, {1})}}}},
    };
}

// Its hats are the puppets'.
Classes wardrobe() {
    // Scene "s3" sets the gate. As with the piano, the flag is set before the jump, since "s10"
    // reads it to hide the way back to the puzzle. The night tin found here is itself a lock,
    // opened in its inventory panel.
    return {
        {"puzzle6",
         {DialLock{.parts = {"s", 4},
                   .frames = 4,
                   .target = {2, 1, 4, 3},
                   .gate = puppetsSeen,
                   .solved = wardrobeOpen,
                   .timing = timing,
                   .effect = {set(wardrobeOpen), onShowInterstitialClick, goTo("s10")}}}},
        {"FTUYSXRTY_786", {RevealBox{.opened = wardrobeOpen, .holds = {offer({bow, nightTin})}}}},
        {"farWardrobe", {ViewTwin{.opened = wardrobeOpen, .holds = {mirror({bow, nightTin})}}}},
    };
}

// Four sheep, and the moon's D.
Classes tin() {
    // Both clues are needed, in either order: "s12" sets sheepSeen and "s21" sets moonSeen. The
    // dials must keep the names s1 and s2, because panels() sends them back to frame 1 when the
    // panel closes on a locked tin.
    return {
        {"puzzle7",
         {DialLock{.parts = {"s", 2},
                   .frames = 11,
                   .target = {4, 4},
                   .gate = sheepSeen && moonSeen,
                   .solved = nightTinOpen,
                   .timing = timing,
                   .effect = {set(nightTinOpen), interAdFun, toFrame(2)}},
          RevealBox{.opened = nightTinOpen, .holds = {offerPieces(stars, {2})}}}},
    };
}

// Hen and chick, rabbit and carrot, mouse and cheese ...
Classes tileCupboard() {
    // The nine pairs use each number from 1 to 18 exactly once, in step with the 18 parts and 18
    // frames below. This lock is judged by matches instead of a fixed target.
    const TilePairs pairs{{{1, 5}, {2, 4}, {3, 14}, {6, 8}, {7, 11}, {9, 12}, {10, 13}, {15, 17}, {16, 18}}};
    const std::vector<int> contents{wavyEgg, triangleBlock};
    // The same box serves the puzzle and the separate "UP_775" clip, so both open on one flag and
    // offer the same things.
    const RevealBox cupboard{.opened = tileCupboardOpen, .holds = {offer(contents)}};
    return {
        {"puzzle8",
         {DialLock{.parts = {"s", 18},
                   .frames = 18,
                   .matches = pairs,
                   .solved = tileCupboardOpen,
                   .timing = timing,
                   .effect = {set(tileCupboardOpen), interAdFun, toFrame(2)}},
          cupboard}},
        {"UP_775", {cupboard}},
        {"farTileCupboard", {ViewTwin{.opened = tileCupboardOpen, .holds = {mirror(contents)}}}},
    };
}

}  // namespace

// A new lock's function has to be added to this list, or create() never defines its classes.
Classes locks() {
    return joined({seaChest(), piano(), workBox(), bed(), henHouse(), wardrobe(), tin(), tileCupboard()});
}

}  // namespace mossgate::room1
