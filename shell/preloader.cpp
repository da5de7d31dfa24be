#include "shell/preloader.h"

namespace mossgate {
namespace {

constexpr int passageFrame = 2;  // of the root; it plays on from there to the title page

// The loaded share in so many parts, rounded down: all of them only once the last byte is there.
std::uint64_t partsLoaded(Application::Progress progress, std::uint64_t parts) {
    if (progress.loadedBytes >= progress.totalBytes) return parts;
    return progress.loadedBytes * parts / progress.totalBytes;
}

}  // namespace

void Preloader::start(Clip clip) {
    clip_ = std::move(clip);
    clip_.playFrom(1);
    clip_.follow(StageEvent::enterFrame, [this] { loadStep(); });
}

void Preloader::loadStep() {
    const auto txtPerct = static_cast<int>(partsLoaded(application_.progress(), 100));
    if (txtPerct > loadedval_) ++loadedval_;
    if (loadedval_ < 100) return;
    clip_.unfollow(StageEvent::enterFrame);
    clip_.after(1000ms, [this] { loadCompleteFun(); });
}

void Preloader::loadCompleteFun() const {
    clip_.parent().playFrom(passageFrame);
}

}  // namespace mossgate
