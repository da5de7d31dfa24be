/*
 * Counts the presses that come in order, in one Sequence shared by the handlers of all buttons.
 */
#include "rooms/widgets/press_order.h"

namespace mossgate {
namespace {

constexpr Millis armingDelay = 100ms;
constexpr int up = 1;
constexpr int lit = 2;

struct Sequence {
    PressOrder lock;
    std::vector<Clip> buttons;
    std::size_t counted = 0;

    void press(const Cue& cue, std::size_t button) {
        // With counted at 2, button 2 makes it 3; another button, even button 0, makes it 0.
        counted = button == counted ? counted + 1 : 0;
        // A count of 0 or 1 begins a new row of lights, so the old ones go out first.
        if (counted <= 1) {
            for (const Clip& each : buttons) each.goTo(up);
        }
        buttons[button].goTo(lit);
        // If the gate fails at the last press, no button matches the full count, so the next press
        // resets it.
        if (counted < buttons.size() || !lock.gate.holds(cue)) return;

        for (const Clip& each : buttons) each.disarm();
        lock.effect.run(cue);
    }
};

}  // namespace

void PressOrder::operator()(const Cue& cue) const {
    const auto sequence = std::make_shared<Sequence>(Sequence{*this, buttons.of(cue.self)});
    cue.self.after(armingDelay, [sequence, &room = cue.room, self = cue.self] {
        for (std::size_t button = 0; button < sequence->buttons.size(); ++button) {
            sequence->buttons[button].onPress([sequence, &room, self, button] {
                sequence->press({room, self}, button);
            });
        }
    });
}

}  // namespace mossgate
