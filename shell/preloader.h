#pragma once

#include "platform/services/services.h"
#include "platform/stage/clip.h"

namespace mossgate {

// Holds the root on its first frame for at least 100 frames and until the content has loaded, then a second more.
// Its picture runs on at the frame rate, but never ahead of the bytes that have arrived.
class Preloader {
public:
    explicit Preloader(const Application& application) : application_(application) {}

    void start(Clip clip);

private:
    void loadStep();
    void showLoaded(Application::Progress progress);
    void loadCompleteFun() const;

    const Application& application_;
    Clip clip_;
    int loadedval_ = 0;  // climbs towards the loaded percentage by one a frame
};

}  // namespace mossgate
