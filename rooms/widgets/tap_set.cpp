#include "rooms/widgets/tap_set.h"

#include "rooms/core/inventory.h"

namespace mossgate {
namespace {

// A switch's own frame is its mark, so the marks go when the switches do.
constexpr int thrown = 2;
constexpr int lit = 2;

void throwSwitch(const TapSet& set, const Cue& cue, int number) {
    cue[numbered("s", number)].goTo(thrown);
    if (set.lights) {
        const Clip lamp = cue[numbered("ss", number)];
        lamp.goTo(lit);
        lamp.setGlow(Inventory::iconGlow);
    }
    for (int other = 1; other <= set.switches; ++other) {
        if (cue[numbered("s", other)].frame() != thrown) return;
    }
    set.effect.run(cue);
}

}  // namespace

void TapSet::operator()(const Cue& cue) const {
    cue.self.onFrame(frame, [set = *this, &room = cue.room, self = cue.self] {
        for (int number = 1; number <= set.switches; ++number) {
            self[numbered("s", number)].onPress([set, &room, self, number] { throwSwitch(set, {room, self}, number); });
        }
    });
}

}  // namespace mossgate
