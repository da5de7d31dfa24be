/*
 * Arms the button on the closed frame, and lets the flag take a box created again straight to its
 * open frame.
 */
#include "rooms/widgets/tap_box.h"

#include "rooms/core/room.h"

namespace mossgate {

void TapBox::operator()(const Cue& cue) const {
    // Copies the box, as the tap comes after this call has returned.
    const auto tap = [box = *this, &room = cue.room, self = cue.self] {
        self[box.button].disarm();
        if (box.opened) room.set(*box.opened);
        box.plays ? self.playFrom(box.closed + 1) : self.goTo(box.open);
    };
    cue.self.onFrame(closed, [self = cue.self, name = button, on = event, tap] { self[name].on(on, tap); });
    if (opened) onFrame(closed, {when(*opened, {toFrame(open)})})(cue);
    if (plays) stopAt(open)(cue);
    onFrame(open, holds)(cue);
}

}  // namespace mossgate
