#include "shell/preloader.h"

#include <cmath>

namespace mossgate {
namespace {

constexpr int passageFrame = 2;  // of the root; it plays on from there to the title page

long percentOf(Application::Progress progress) {
    if (progress.loadedBytes >= progress.totalBytes) return 100;
    return std::lround(static_cast<double>(progress.loadedBytes) / static_cast<double>(progress.totalBytes) * 100);
}

}  // namespace

void Preloader::start(Clip clip) {
    clip_ = std::move(clip);
    clip_.playFrom(1);
    clip_.follow(StageEvent::enterFrame, [this] { loadStep(); });
}

void Preloader::loadStep() {
    const long txtPerct = percentOf(application_.progress());
    if (txtPerct > loadedval_) ++loadedval_;
    if (loadedval_ < 100) return;
    clip_.unfollow(StageEvent::enterFrame);
    clip_.after(1000ms, [this] { loadCompleteFun(); });
}

void Preloader::loadCompleteFun() const {
    clip_.parent().playFrom(passageFrame);
}

}  // namespace mossgate
