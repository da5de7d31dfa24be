#include "rooms/widgets/drag_order.h"

namespace mossgate {
namespace {

// One visit's progress. The piece's handlers own it, so it ends with the piece.
struct Attempt {
    DragOrder lock;
    Cue cue;
    Clip piece;
    Point home;
    std::size_t lcnt = 0;  // spots hit in order so far
};

void drop(Attempt& attempt) {
    const Clip& piece = attempt.piece;
    piece.unfollow(StageEvent::release);
    piece.stopDrag();

    const std::vector<Clip> spots = attempt.lock.spots.of(attempt.cue.self);
    const bool counts = attempt.lcnt > 0 || attempt.lock.gate.holds(attempt.cue);
    attempt.lcnt = counts && piece.overlaps(spots[attempt.lcnt]) ? attempt.lcnt + 1 : 0;
    if (attempt.lcnt < spots.size()) return piece.tween({.x = attempt.home.x, .y = attempt.home.y}, attempt.lock.glide);

    piece.disarm();
    attempt.lock.solved.run(attempt.cue);
}

void grab(const std::shared_ptr<Attempt>& attempt) {
    attempt->piece.stopTween();  // it may still be on its way home
    attempt->piece.startDrag();
    attempt->piece.follow(StageEvent::release, [attempt] { drop(*attempt); });
}

}  // namespace

void DragOrder::operator()(const Cue& cue) const {
    const Clip clip = cue[piece];
    const auto attempt = std::make_shared<Attempt>(Attempt{*this, cue, clip, clip.position()});
    clip.after(arming, [attempt] { attempt->piece.onPress([attempt] { grab(attempt); }); });
}

}  // namespace mossgate
