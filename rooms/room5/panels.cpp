#include "rooms/room5/tables.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room5 {

std::vector<Panel> panels() {
    // The tin's icon shows what is left in it.
    const Step showWhatIsLeft = when(examined(tin, 2), {markExamined(tin, 1), markExamined(tin, 2)});
    return {
        {.number = 1, .item = tin, .onClose = {showWhatIsLeft}, .spentIf = Condition(th(tinKey)) && th(winder)},
        {.number = 2, .item = jewelledEgg, .spentIf = th(sun)},
        {.number = 3, .item = letter},
        {.number = 4, .item = beeNote},
        {.number = 5, .item = boat, .spentIf = th(acorn)},
        {.number = 6, .item = hen},
        {.number = 7, .item = sack, .spentIf = th(secateurs)},
        {.number = 8, .item = leafPress},
        {.number = 9, .item = sun, .opensIf = examined(sun, 1)},  // once unwrapped, it is selected instead
    };
}

Classes panelContents() {
    return {
        {"Symbol2copy4_2090", {TapBox{.button = "zs7", .holds = {offer({winder, tinKey}), markExamined(tin, 2)}}}},
        {"fvcopy5_2050", {TapBox{.button = "zs3", .holds = {offer({sun}), markExamined(jewelledEgg, 2)}}}},
        {"red_2097", {TapBox{.button = "zs6", .holds = {offer({acorn}), markExamined(boat, 2)}}}},

        {"cluepap_2108", {CluePaper{.button = "zs4", .holds = {send(letterState, 2)}}}},
        {"Cluepaper_2085", {CluePaper{.button = "zs5", .holds = {markExamined(beeNote, 2)}}}},
        {"fvcopy4_2261", {CluePaper{.button = "zs51", .holds = {markExamined(sun, 2)}}}},

        // The hen, the sack and the press: each panel holds the target, and a use rule moves its box.
        {"w35ycopy2_2249", {useTargets({26})}},
        {"bun_2197", {stopAt(16), onFrame(16, {markExamined(hen, 16)})}},
        {"w4rcopy_2252", {useTargets({27})}},
        {"d6yrhn_2204", {onFrame(2, {markExamined(sack, 2)}), onFrame(3, {offer({secateurs}), markExamined(sack, 3)})}},
        {"se5y_2257", {useTargets({28})}},
        {"melon_2258",
         {stopAt(18), onFrame(18, {markExamined(leafPress, 18)}),
          TapBox{.button = "zs181", .closed = 18, .open = 19, .holds = {markExamined(leafPress, 19)}}}},

        // The icons' own copies of the tin, the note and the press.
        {"d6yrh_2189", {onFrame(2, {mirror({winder, tinKey})})}},
        {"AWR3_2194", {}},
        {"f76ytuj_2232", {}},
    };
}

}  // namespace mossgate::room5
