#pragma once

#include <map>

#include "platform/stage/clip.h"

// All that the shell and the rooms know of each other.
namespace mossgate {

inline constexpr int levelCount = 5;

// What the shell does for a room.
class RoomHost {
public:
    virtual ~RoomHost() = default;

    // The cover over the options button.
    virtual void setOphide(bool shown) = 0;
    virtual void hideOptions() = 0;

    virtual void startTimer(int level) = 0;
    virtual void scoreFunc(int level) = 0;  // stops the level's timer and scores it
    virtual void incFunc() = 0;             // opens the next level and saves

    virtual void interAdFun() = 0;
    virtual void onShowInterstitialClick() = 0;

    // "levelpage" or "scorepage". The room's clip is gone when this returns; the room object is not.
    virtual void goToScreen(std::string_view label) = 0;

    virtual double random() = 0;  // uniform in [0, 1)
};

// The state behind a room's clip. It runs itself: its scripts start when the shell starts the clip.
class RoomObject {
public:
    virtual ~RoomObject() = default;

    // For tools that watch a game; the shell asks none of these.
    virtual Clip clip() const = 0;
    virtual std::vector<int> held() const = 0;  // in slot order
    virtual std::vector<std::string> flagNames() const = 0;
};

// Rooms by class name, "level1" to "level5". A room is given its clip before any of that clip's scripts have run.
using RoomRegistry = std::map<std::string, std::function<std::unique_ptr<RoomObject>(RoomHost&, Clip)>>;

}  // namespace mossgate
