/*
 * Chains timed frames into the end of a level: with from 2 and two delays, frames 2 and 3 are held
 * and frame 4 ends it.
 */
#include "rooms/widgets/exit_animation.h"

#include "rooms/core/room.h"
#include "rooms/widgets/animation.h"

namespace mossgate {

void ExitAnimation::operator()(const Cue& cue) const {
    onFrame(from, {beginEnding})(cue);
    int frame = from;
    for (const Millis delay : delays) holdFrame(frame++, delay)(cue);
    onFrame(frame, {endLevel})(cue);
}

void beginEnding(const Cue& cue) {
    cue.room.beginEnding();
}

void endLevel(const Cue& cue) {
    // Repeated for exits that call endLevel() alone.
    beginEnding(cue);
    cue.room.clip().after(300ms, [&room = cue.room] { room.finendd(); });
}

}  // namespace mossgate
