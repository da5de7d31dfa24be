/*
 * Counts timer ticks, which a press sets back to 0, and asks for an interstitial when the count
 * wraps.
 */
#include "shell/idle_rule.h"

namespace mossgate {
namespace {

constexpr Millis tick = 3000ms;
constexpr int ticksToInterstitial = 20;

}  // namespace

void IdleRule::start() {
    adId_.cancel();
    adId_ = root_.every(tick, [this] { adCallFun(); });
    root_.follow(StageEvent::press, [this] { checkClickFun(); });
}

void IdleRule::stop() {
    adId_.cancel();
    root_.unfollow(StageEvent::press);
    adCnt_ = 0;
    adTimer_ = false;
}

void IdleRule::adCallFun() {
    if (adTimer_) return;
    // Tick 20 wraps 19 to 0, which triggers the request and also starts the next count.
    adCnt_ = (adCnt_ + 1) % ticksToInterstitial;
    if (adCnt_ == 0) promotion_.onShowInterstitialClick();
}

}  // namespace mossgate
