/*
 * Builds a timed run of frames out of single-frame handlers, each stepping the clip on to the
 * next.
 */
#include "rooms/widgets/animation.h"

namespace mossgate {

void Animation::operator()(const Cue& cue) const {
    // From 2 to 4, frames 2 and 3 are held and 4 is not.
    for (int frame = from; frame < to; ++frame) holdFrame(frame, step)(cue);
    if (!blocks) return;
    onFrame(from, {blockInput})(cue);
    onFrame(to, {unblockInput})(cue);
}

Step holdFrame(int frame, Millis delay) {
    return [=](const Cue& cue) { cue.self.onFrame(frame, [self = cue.self, delay] { self.stepAfter(delay); }); };
}

}  // namespace mossgate
