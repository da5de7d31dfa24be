/*
 * Runs each trace through one shared object, kept alive by the press handlers on the start clips.
 * A press starts the ball and the line and hooks the stage's move and release. Moves advance
 * passed_, and the release tests the goal, clears the drawing and unhooks both events.
 */
#include "rooms/widgets/path_trace.h"

namespace mossgate {
namespace {

constexpr double lineThickness = 10;
constexpr std::uint32_t lineColour = 0x0033CC;
constexpr Millis effectDelay = 300ms;

// Lives as long as a handler holds it.
class Trace : public std::enable_shared_from_this<Trace> {
public:
    Trace(const PathTrace& values, const Cue& cue)
        : room_(cue.room),
          clip_(cue.self),
          ball_(clip_["redball"]),
          line_(clip_["mc"]),
          goal_(clip_[values.goal]),
          checkpoints_(values.checkpoints.of(clip_)),
          barriers_(values.barriers.of(clip_)),
          effect_(values.effect) {}

    void begin() {
        ball_.show();
        ball_.moveTo(clip_.pointer());
        ball_.startDrag();
        line_.beginLine(clip_.pointer(), lineThickness, lineColour);
        // shared_from_this() needs the shared_ptr made in PathTrace::operator(), so a Trace can't
        // live on the stack.
        clip_.follow(StageEvent::move, [trace = shared_from_this()] { trace->extend(); });
        clip_.follow(StageEvent::release, [trace = shared_from_this()] { trace->end(); });
    }

private:
    // passed_ is also the index of the next checkpoint due. With three of them it ends at 3, and
    // this test keeps extend() from reading checkpoints_[3].
    bool complete() const { return passed_ == checkpoints_.size(); }

    void extend() {
        line_.lineTo(clip_.pointer());
        ball_.raise();
        while (!complete() && ball_.overlaps(checkpoints_[passed_])) ++passed_;
        // Tested after the checkpoints, so a move that touches both a checkpoint and a barrier
        // leaves the count at 0.
        for (const Clip& barrier : barriers_) {
            if (ball_.overlaps(barrier)) passed_ = 0;
        }
    }

    void end() {
        const bool solved = complete() && ball_.overlaps(goal_);
        line_.clearLine();
        ball_.stopDrag();
        ball_.hide();
        clip_.unfollow(StageEvent::move);
        clip_.unfollow(StageEvent::release);
        if (solved) {
            later(effectDelay, effect_)({room_, clip_});
        } else {
            passed_ = 0;
        }
    }

    Room& room_;
    Clip clip_;
    Clip ball_;
    Clip line_;
    Clip goal_;
    std::vector<Clip> checkpoints_;
    std::vector<Clip> barriers_;
    Steps effect_;
    std::size_t passed_ = 0;
};

}  // namespace

void PathTrace::operator()(const Cue& cue) const {
    const auto trace = std::make_shared<Trace>(*this, cue);
    for (const Clip& start : starts.of(cue.self)) start.onPress([trace] { trace->begin(); });
}

}  // namespace mossgate
