#include "shell/preloader.h"

#include <algorithm>

namespace mossgate {
namespace {

constexpr int passageFrame = 2;  // of the root; it plays on from there to the title page

// The loaded share in so many parts, rounded down: all of them only once the last byte is there.
std::uint64_t partsLoaded(Application::Progress progress, std::uint64_t parts) {
    if (progress.loadedBytes >= progress.totalBytes) return parts;
    return progress.loadedBytes * parts / progress.totalBytes;
}

// "4.2 MB"
std::string megabytes(std::uint64_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

}  // namespace

void Preloader::start(Clip clip) {
    clip_ = std::move(clip);
    clip_.follow(StageEvent::enterFrame, [this] { loadStep(); });
}

void Preloader::loadStep() {
    const Application::Progress progress = application_.progress();
    const auto txtPerct = static_cast<int>(partsLoaded(progress, 100));
    if (txtPerct > loadedval_) ++loadedval_;
    showLoaded(progress);
    if (loadedval_ < 100) return;
    clip_.unfollow(StageEvent::enterFrame);
    clip_.after(1000ms, [this] { loadCompleteFun(); });
}

// Its last frame shows everything loaded. Once the picture has had to wait for the bytes, it says how far they are.
void Preloader::showLoaded(Application::Progress progress) {
    const int last = clip_.length();
    const auto reached = 1 + static_cast<int>(partsLoaded(progress, last - 1));
    const int frame = std::min(clip_.frame() + 1, reached);
    clip_.goTo(frame);

    const Clip told = clip_["loaded_txt"];
    if (frame == reached && frame < last) told.show();
    const std::uint64_t tenths = (progress.totalBytes + 50'000) / 100'000;  // of a megabyte, in all
    told.setText(megabytes(partsLoaded(progress, tenths)) + " OF " + megabytes(tenths));
}

void Preloader::loadCompleteFun() const {
    clip_.parent().playFrom(passageFrame);
}

}  // namespace mossgate
