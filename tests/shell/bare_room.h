#pragma once

#include <gmock/gmock.h>

#include "shell/screens.h"
#include "tests/support/play.h"

namespace mossgate {

// A room that keeps the contract and no more. Its `puzzle` asks for an interstitial, and its `door` ends the level
// 300 ms after a press.
class BareRoom final : public RoomObject {
public:
    BareRoom(RoomHost& host, Clip clip, int level) : host_(host), clip_(std::move(clip)), level_(level) {
        clip_.onFrame(1, [this] { clip_.after(10ms, [this] { start(); }); });
    }

    Clip clip() const override { return clip_; }
    std::vector<int> held() const override { return {}; }
    std::vector<std::string> flagNames() const override { return {}; }

private:
    void start() {
        host_.setOphide(false);
        host_.startTimer(level_);
        clip_["puzzle"].onPress([this] { host_.interAdFun(); });
        clip_["door"].onPress([this] { clip_.after(300ms, [this] { end(); }); });
    }

    void end() {
        const bool last = level_ == levelCount;
        host_.hideOptions();
        host_.scoreFunc(level_);
        if (!last) host_.incFunc();
        host_.onShowInterstitialClick();
        clip_.after(2800ms, [this, last] { host_.goToScreen(last ? screen::summary : screen::levelSelect); });
    }

    RoomHost& host_;
    Clip clip_;
    int level_;
};

// The real shell around five bare rooms.
inline Player::Options withBareRooms(int level, Storage* storage = nullptr) {
    RoomRegistry rooms;
    for (int k = 1; k <= levelCount; ++k) {
        rooms[numbered("level", k)] = [k](RoomHost& host, Clip clip) {
            return std::make_unique<BareRoom>(host, std::move(clip), k);
        };
    }
    return {.level = level, .storage = storage, .content = &shellWithFixture("bare-rooms"), .rooms = std::move(rooms)};
}

inline const Progress& progressOf(Player& player) {
    return player.game().root().progress();
}

}  // namespace mossgate
