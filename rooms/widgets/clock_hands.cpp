/*
 * Lets two clock hands be dragged round and runs an effect when both rest on their marks. A press
 * starts following the pointer, each move turns the hand, and the release stops that and judges
 * the hand. The results in isSet_ are shared by both hands and by the delayed check.
 */
#include "rooms/widgets/clock_hands.h"

namespace mossgate {
namespace {

constexpr Millis armingDelay = 100ms;
constexpr Millis checkDelay = 200ms;   // from a release that sets a hand
constexpr Millis effectDelay = 300ms;  // from the check

// Lives as long as a handler or a delay holds it.
class Dial : public std::enable_shared_from_this<Dial> {
public:
    Dial(ClockHands values, const Cue& cue) : values_(std::move(values)), room_(cue.room), clip_(cue.self) {}

    // Kept out of the constructor, because shared_from_this() needs a shared_ptr that already owns
    // the dial.
    void arm() {
        for (std::size_t hand = 0; hand < values_.hands.size(); ++hand) {
            clipOf(hand).onPress([dial = shared_from_this(), hand] { dial->grab(hand); });
        }
    }

private:
    Clip clipOf(std::size_t hand) const { return clip_[values_.hands[hand].name]; }

    void grab(std::size_t hand) {
        clipOf(hand).follow(StageEvent::move, [dial = shared_from_this(), hand] { dial->turn(hand); });
        clipOf(hand).follow(StageEvent::release, [dial = shared_from_this(), hand] { dial->letGo(hand); });
    }

    void turn(std::size_t hand) const {
        const Point finger = clip_.pointer();
        // With y growing downwards, a finger straight below the origin gives 90; a hand drawn
        // pointing up, at -90, then gets rotation 180.
        const double angle = std::round(std::atan2(finger.y, finger.x) * 180 / std::numbers::pi);
        clipOf(hand).setRotation(angle - values_.hands[hand].drawnAt);
    }

    void letGo(std::size_t hand) {
        const Clip released = clipOf(hand);
        released.unfollow(StageEvent::move);
        released.unfollow(StageEvent::release);

        const Cue cue(room_, clip_);
        const ClockHands::Hand& names = values_.hands[hand];
        // Judged afresh at each release, so a hand moved off its mark counts as unset again.
        isSet_[hand] = released[names.tip].overlaps(clip_[names.mark]) && values_.gate.holds(cue);
        if (!isSet_[hand]) return;
        // Evaluated when checkDelay ends: letting a hand go off its mark within those 200 ms stops
        // the effect, but the 300 ms after that are not checked again.
        const Condition bothSet([dial = shared_from_this()](const Cue&) { return dial->isSet_[0] && dial->isSet_[1]; });
        later(checkDelay, {when(bothSet, {later(effectDelay, values_.effect)})})(cue);
    }

    ClockHands values_;
    Room& room_;
    Clip clip_;
    std::array<bool, 2> isSet_{};
};

}  // namespace

void ClockHands::operator()(const Cue& cue) const {
    cue.self.after(armingDelay, [dial = std::make_shared<Dial>(*this, cue)] { dial->arm(); });
}

}  // namespace mossgate
