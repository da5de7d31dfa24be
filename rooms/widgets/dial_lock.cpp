/*
 * Turns pressed parts and compares the frames they show with the code. Each press steps one part,
 * reads all of them back and, on a match with the gate open, disarms them and starts the effects.
 */
#include "rooms/widgets/dial_lock.h"

#include <numeric>

#include "rooms/widgets/clicker.h"

namespace mossgate {
namespace {

void turn(const DialLock& lock, const Cue& cue, const Clip& pressed) {
    stepRound(pressed, lock.frames, lock.wrapTo);

    const std::vector<Clip> parts = lock.parts.of(cue.self);
    std::vector<int> shown;
    for (const Clip& part : parts) shown.push_back(part.frame());
    // A matches function replaces the target altogether; otherwise the frames must equal it in the
    // order of the parts' numbers.
    if (!(lock.matches ? lock.matches(cue, shown) : shown == lock.target) || !lock.gate.holds(cue)) return;

    if (lock.disarms) {
        for (const Clip& part : parts) part.disarm();
    }
    // Only scheduled here, so with a positive delay atOnce runs first.
    later(lock.timing.effect, lock.effect)(cue);
    lock.atOnce.run(cue);
}

}  // namespace

Parts::Parts(std::string_view itsPrefix, int count) : prefix(itsPrefix), numbers(count) {
    // A count of 3 gives 1, 2, 3.
    std::iota(numbers.begin(), numbers.end(), 1);
}

std::vector<Clip> Parts::of(const Clip& parent) const {
    std::vector<Clip> clips;
    for (const int number : numbers) clips.push_back(parent[numbered(prefix, number)]);
    return clips;
}

void DialLock::operator()(const Cue& cue) const {
    // The handlers share a copy, as they outlive this call.
    const auto arm = [lock = std::make_shared<const DialLock>(*this), &room = cue.room, self = cue.self] {
        // Tested when the delay ends, not when the scene is created.
        if (lock->solved.holds({room, self})) return;
        for (const Clip& part : lock->parts.of(self)) {
            part.onPress([lock, &room, self, part] { turn(*lock, {room, self}, part); });
        }
    };
    if (timing.arming) {
        cue.self.after(*timing.arming, arm);
    } else {
        arm();
    }
}

}  // namespace mossgate
