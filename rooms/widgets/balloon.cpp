/*
 * Bursts a balloon by frames, while its flags carry the result over to other views.
 */
#include "rooms/widgets/balloon.h"

#include "rooms/core/items.h"
#include "rooms/widgets/animation.h"

namespace mossgate {

void Balloon::operator()(const Cue& cue) const {
    constexpr Animation burst{.from = 2, .to = gone, .blocks = false};
    // 300 ms times (4 - 2) gives 600 ms, the moment the clip reaches the last frame.
    constexpr Millis duration = burst.step * (burst.to - burst.from);

    const Step prick = when(pinReady, {set(pricked), when({}, onPrick), toFrame(burst.from),
                                       later(duration, {set(popped), when({}, afterPop)})});
    burst(cue);
    // A view entered after the prick skips the burst.
    onFrame(1, {onPress(part, clearsGlow ? Steps{glowfun, prick} : Steps{prick}), when(pricked, {toFrame(gone)})})(cue);
    onFrame(gone, leaves)(cue);
}

}  // namespace mossgate
