#include "rooms/room3/attic.h"
#include "rooms/widgets/animation.h"
#include "rooms/widgets/clicker.h"
#include "rooms/widgets/exit_animation.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"

namespace mossgate::room3 {
namespace {

// She waits for a chick on every odd frame.
void hen(const Cue& cue) {
    constexpr int standing = 11;
    for (int frame = 1; frame < standing; frame += 2) {
        Receptacle{.target = henPegs, .waiting = frame, .done = frame + 2, .motion = Receptacle::Motion::stepped}(cue);
    }
    onFrame(standing, {offer({zigzagEgg})})(cue);
}

// The open cabinet shows the eggs that it has been given. With all four, its switches come into play.
void stockCabinet(const Cue& cue) {
    useTargets({eggNiches})(cue);
    for (const Niche& niche : niches) when(niche.filled, {send(niche.part, 2)})(cue);
    when(allEggsPlaced(), {hide("hitstobj17"), send("pux.puz", 2)})(cue);
}

}  // namespace

Classes props() {
    const Step toMural = link("zss19", "zoom30");
    const Steps cabinetWithLink{stockCabinet, linkUntil(keyDrawerOpen, "zss611", "zoom32")};
    const Steps painterLeaves{blockInput, beginEnding, later(800ms, {hide("childd"), hide("txtt"), send("/fdoor", 5)})};

    return {
        // What takes an item. A row without a target is its twin on the main view.
        {"keey_1293", {Receptacle{.target = fishbowl, .used = keyFishedOut, .done = 5, .offers = {offer({ironKey})}}}},
        {"_7guyi_1059", {Receptacle{.used = keyFishedOut, .done = 5, .offers = {offer({ironKey})}}}},
        {"tab_1069",
         {Receptacle{
             .target = deskKeyhole, .used = deskOpen, .done = 4, .offers = {offer({toolRoll, envelope, sketchbook})}}}},
        {"bed_1306", {Receptacle{.target = winch, .used = blindRaised, .done = 8, .offers = {toMural}}}},
        {"g7yuk_1063", {Receptacle{.used = blindRaised, .done = 8, .offers = {toMural}}}},
        {"rth_1301", {hen}},
        {"rth_1182", {ViewTwin{.open = 11, .holds = {mirror({zigzagEgg})}}}},
        {"AED_1336", {Receptacle{.target = cabinetLock, .used = cabinetOpen, .done = 2, .offers = cabinetWithLink}}},
        {"WEDFCV_1371", {Receptacle{.target = cabinetLock, .used = cabinetOpen, .done = 2, .offers = {stockCabinet}}}},
        {"ugj_1159", {Receptacle{.used = cabinetOpen, .done = 2, .offers = {stockCabinet}}}},
        {"lckcopy3_1160", {Animation{.to = 4, .blocks = false}}},
        {"bndrty_1338", {Receptacle{.target = doorKeyhole, .used = doorUnlocked, .done = 4}}},
        {"clck_1074", {onFrame(1, {useTargets({clockDial})}), onFrame(3, {offer({starEgg})})}},

        // What a puzzle opens.
        {"fridge_1153", {RevealBox{.holds = {offer({dye})}}}},
        {"num_1085", {RevealBox{.holds = {offer({clockHands})}}}},
        {"block_1212", {RevealBox{.holds = {offer({moon})}}}},
        {"tyjk_1310", {RevealBox{.holds = {offer({dottedEgg})}}}},
        {"bnjk_1184", {ViewTwin{.holds = {mirror({dottedEgg})}}}},
        {"chick_1174", {RevealBox{.open = 3, .holds = {offer({crank, plasterBlock})}}}},
        {"abacus_1095", {RevealBox{.open = 4, .holds = {offerPieces(fiveChicks)}}}},

        // The lay figure.
        {"NBGSDB_1367", {Clicker{.frames = 6}}},

        // The way out: the painter asks for her key, and then for a hand.
        {"vbnbnb_1204",
         {onFrame(1, {when(doorUnlocked, {send("txtt", 2)}), onClick("zss12", {when(doorUnlocked, {toFrame(2)})})}),
          onFrame(2, painterLeaves)}},
        {"bndrty_1056",
         {onFrame(1, {when(doorUnlocked, {toFrame(4)})}), onFrame(5, {play("walker", 1)}),
          ExitAnimation{.from = 5, .delays = {300ms, 600ms}}}},
    };
}

}  // namespace mossgate::room3
