#include "shell/room_screen.h"

#include "shell/screens.h"

namespace mossgate {

RoomScreen::RoomScreen(Clip root, RoomRegistry rooms, RoomHost& host, Progress& progress, Application& application)
    : root_(std::move(root)), rooms_(std::move(rooms)), host_(host), progress_(progress), application_(application) {}

void RoomScreen::play(int level) {
    lev_ = level;
    ended_ = false;
    root_.goTo(screen::room);
    container_ = root_["cont_mc"];
    container_.after(10ms, [this] { startFunc(); });
}

void RoomScreen::startFunc() {
    // Only one room plays at a time, even where the last one's clip is still in the container.
    if (bgClip_) bgClip_->clip().detach();
    bgClip_.reset();
    const std::string className = numbered("level", lev_);
    const auto create = rooms_.find(className);
    if (create == rooms_.end()) {
        application_.log("no room is registered as " + className);
        return;
    }
    const Clip clip = container_.attach(className);
    if (!clip) return;
    bgClip_ = create->second(host_, clip);
    clip.keep(bgClip_);
    root_["stopPanel"].hide();
    clip.start();  // last, so that the room's first scripts already find it in bgClip
}

void RoomScreen::startTimer(int level) {
    stopTimer();
    if (!ended_) tId_ = container_.every(1000ms, [this, level] { progress_.timerFunc(level); });
}

void RoomScreen::endLevel() {
    stopTimer();
    ended_ = true;
}

}  // namespace mossgate
