#pragma once

#include "platform/stage/clip.h"
#include "shell/promotion.h"

namespace mossgate {

// Asks for an interstitial after each minute in which the screen was not pressed.
class IdleRule {
public:
    IdleRule(Clip root, Promotion& promotion) : root_(std::move(root)), promotion_(promotion) {}

    void start();
    void stop();  // and forget the count

    // Time in the background is not idle time: the count is held, not reset.
    void hold(bool held) { adTimer_ = held; }

private:
    void adCallFun();
    void checkClickFun() { adCnt_ = 0; }

    Clip root_;
    Promotion& promotion_;
    Timer adId_;
    int adCnt_ = 0;
    bool adTimer_ = false;
};

}  // namespace mossgate
