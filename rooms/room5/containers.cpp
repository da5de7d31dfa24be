#include "rooms/room5/tables.h"
#include "rooms/widgets/clicker.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room5 {

Classes containers() {
    return {
        // What the locks open.
        {"grnbx_2128", {RevealBox{.opened = chestOpen, .holds = {offer({crank, trowel})}}}},
        {"ghjl_2144", {RevealBox{.opened = shedOpen, .holds = {link("zss2", "zoom10")}}}},
        {"redappl_2290", {RevealBox{.opened = jamCupboardOpen, .holds = {offer({jamKey, knife})}}}},
        {"opn1_2311", {RevealBox{.opened = lockedCupboardOpen, .holds = {offer({net})}}}},
        // The oak's door is the only way to the sack, so its jump happens even if the player has turned away.
        {"tyui_2151", {onFrame(3, {later(300ms, {goTo("zoom23")})})}},

        // What a tap opens.
        {"lawwn_2141",
         {TapBox{.button = "zs1", .opened = hotelAjar},
          TapBox{.button = "zs2", .opened = hotelOpen, .closed = 2, .open = 18, .plays = true}}},
        {"flow_2137", {TapBox{.button = "zs81", .opened = hamperOpen, .open = 3, .holds = {offer({bow})}}}},
        {"opn1copy6_2271", {TapBox{.button = "zs55", .opened = plainCupboardOpen, .holds = {offer({hat})}}}},

        {"NBGSDBcopy4_2121", {Clicker{.frames = 7}}},  // the hedgehog
    };
}

}  // namespace mossgate::room5
