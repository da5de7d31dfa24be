#pragma once

#include "shell/progress.h"
#include "shell/room_contract.h"

namespace mossgate {

// The room being played, and its level's timer. The room's clip and the timer both belong to the container `cont_mc`,
// so whichever way the screen is left, they end with it, and so does all that the room has set going.
class RoomScreen {
public:
    RoomScreen(Clip root, RoomRegistry rooms, RoomHost& host, Progress& progress, Application& application);

    int lev() const { return lev_; }
    RoomObject* bgClip() const { return bgClip_.get(); }

    // Shows the screen, and a moment later a new room of that level in it.
    void play(int level);

    // A level never has two timers, and has none once it has ended.
    void startTimer(int level);
    void stopTimer() const { tId_.cancel(); }
    void endLevel();

private:
    void startFunc();

    Clip root_;
    RoomRegistry rooms_;
    RoomHost& host_;
    Progress& progress_;
    Application& application_;

    int lev_ = 1;
    Clip container_;
    // Kept by its clip too, whose handlers point at it, and here until the next room is made, for the tools.
    std::shared_ptr<RoomObject> bgClip_;
    Timer tId_;
    bool ended_ = false;
};

}  // namespace mossgate
