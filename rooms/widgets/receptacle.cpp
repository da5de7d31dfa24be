/*
 * Scripts the clip's frames from waiting to done, with an animation only where there are frames
 * between them.
 */
#include "rooms/widgets/receptacle.h"

#include "rooms/storage/storage_room.h"
#include "rooms/widgets/animation.h"

namespace mossgate {

void Receptacle::operator()(const Cue& cue) const {
    if (target != 0) onFrame(waiting, {useTargets({target})})(cue);
    onFrame(waiting, {when(used, {toFrame(done)})})(cue);
    if (motion == Motion::played) {
        stopAt(done)(cue);
    } else if (done > waiting + 1) {
        // Waiting 1 and done 4 step through 2 to 4.
        Animation{.from = waiting + 1, .to = done, .step = step, .blocks = motion == Motion::blocked}(cue);
    }
    onFrame(done, offers)(cue);
}

}  // namespace mossgate
