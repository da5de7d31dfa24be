/*
 * Works out where a clip stands at the world's present time. updateTween writes the tweened values
 * into the pose, so it has to run before the matrices are asked for; keyNow and the matrices store
 * nothing and are computed anew on each call. Keys follow the parent's playhead, not the clip's
 * own.
 */
#include "platform/stage/node.h"

namespace mossgate {
namespace {

double mix(double from, double to, double share) {
    // Returns the target itself at the end, free of rounding.
    return share >= 1 ? to : from + (to - from) * share;
}

double shareOf(Millis elapsed, Millis duration) {
    // Testing for the end first also keeps a duration of zero from being divided by.
    return elapsed >= duration ? 1 : static_cast<double>(elapsed.count()) / static_cast<double>(duration.count());
}

double easeOut(double t) {
    return t * (2 - t);
}

double easeInOut(double t) {
    return t * t * (3 - 2 * t);
}

// The frame that a clip shows, and how far it has come towards the next.
double playhead(const Node& node) {
    if (node.symbol.anonymous() && node.parent) return playhead(*node.parent);
    return node.frame + (node.step ? shareOf(node.world.now - node.step->start, node.step->duration) : 0);
}

}  // namespace

void Node::updateTween() {
    if (!tween) return;
    const Millis elapsed = world.now - tween->start;
    double share = easeOut(shareOf(elapsed, tween->duration));
    if (tween->pause) {
        // Odd legs run backwards. With a duration of 400 ms and a pause of 100, 600 ms is 100 into
        // leg 1: a quarter of the way, eased to 0.4375, then turned into 0.5625. The minimum of 1
        // ms prevents a division by zero.
        const Millis leg = std::max(1ms, tween->duration + *tween->pause);
        share = easeOut(shareOf(elapsed % leg, tween->duration));
        if (elapsed / leg % 2 == 1) share = 1 - share;
    }

    const Pose& from = tween->from;
    const TweenTo& to = tween->to;
    if (to.x) pose.position.x = mix(from.position.x, *to.x, share);
    if (to.y) pose.position.y = mix(from.position.y, *to.y, share);
    if (to.scale) pose.scale = {mix(from.scale.x, *to.scale, share), mix(from.scale.y, *to.scale, share)};
    if (to.alpha) pose.alpha = mix(from.alpha, *to.alpha, share);
}

Key Node::keyNow() const {
    const std::vector<Key>& keys = symbol.keys;
    if (keys.empty() || !parent) return {};
    const double at = playhead(*parent);
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.frame > at; });
    // Before the first key and after the last, the nearest one holds.
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();

    const Key& last = *(next - 1);
    // Halfway between keys on frames 5 and 10 the playhead is at 7.5, which gives 0.5.
    const double linear = (at - last.frame) / (next->frame - last.frame);
    const double share = next->ease ? easeInOut(linear) : linear;
    Key key;
    for (const auto value : {&Key::x, &Key::y, &Key::rotate, &Key::scaleX, &Key::scaleY, &Key::alpha}) {
        key.*value = mix(last.*value, (*next).*value, share);
    }
    return key;
}

Matrix Node::matrix() const {
    Matrix result = symbol.placement;
    // The pose replaces the placement's translation, while its scale, rotation and skew remain.
    result.tx = pose.position.x;
    result.ty = pose.position.y;
    result = result * Matrix::rotation(rotation) * Matrix::scaling(pose.scale.x, pose.scale.y);
    if (symbol.keys.empty()) return result;
    const Key key = keyNow();
    // Multiplied last, so the key's motion applies first, inside the clip's own placement,
    // rotation and scale.
    return result * Matrix::translation(key.x, key.y) * Matrix::rotation(key.rotate) *
           Matrix::scaling(key.scaleX, key.scaleY);
}

Matrix Node::matrixToScreen() const {
    return parent ? parent->matrixToScreen() * matrix() : matrix();
}

}  // namespace mossgate
