#include "rooms/room4/tea_room.h"
#include "rooms/widgets/animation.h"
#include "rooms/widgets/exit_animation.h"
#include "rooms/widgets/receptacle.h"
#include "rooms/widgets/reveal_box.h"

namespace mossgate::room4 {

Classes wayOut() {
    const Step freefun7 = discard(invitation);
    return {
        // The garden door and its padlock. The leaf swings between frames 3 and 4, and frame 4 is passed over.
        {"gahte_1678",
         {Receptacle{.target = 14, .used = doorUnlocked, .done = 2, .offers = {send("l", 4)}},
          ExitAnimation{.from = 3, .delays = {400ms, 0ms}}}},
        {"lck_1679", {Animation{.to = 4, .blocks = false}}},

        // The butler answers once the door is unlocked, and goes ahead at the next tap.
        {"grls_1755",
         {onFrame(1, {onClick("zss12", {when(doorUnlocked, {toFrame(2)})})}),
          onFrame(2, {onClick("zss13", {blockInput, freefun7, hide("txtt"), hide("man"), send("/fdoor", 3)})})}},
        {"butler_view", {ViewTwin{.opened = doorUnlocked}}},
    };
}

}  // namespace mossgate::room4
