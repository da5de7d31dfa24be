/*
 * Puts a fitting item into its place and shows the picture filled, at once when the flag was set
 * earlier.
 */
#include "rooms/widgets/holder.h"

#include "rooms/core/items.h"
#include "rooms/core/room.h"

namespace mossgate {

void Holder::operator()(const Cue& cue) const {
    const Step fill = [holder = *this](const Cue& pressed) {
        // Disarmed first, so that the part cannot be filled twice.
        pressed[holder.part].disarm();
        pressed.room.set(holder.filled);
        holder.spend.run(pressed);
        pressed[holder.picture].goTo(holder.full);
        holder.then.run(pressed);
    };
    // fits is tested at the press, not on entry.
    const Steps press = clearsGlow ? Steps{glowfun, when(fits, {fill})} : Steps{when(fits, {fill})};
    onFrame(empty, {when(!filled, {onPress(part, press)}), when(filled, {send(picture, full)})})(cue);
}

}  // namespace mossgate
