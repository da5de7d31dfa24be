/*
 * Shows or hides two covering clips for as long as there is a reason: an open panel, animations or
 * delays. Every change ends in refresh(), which works out both clips afresh, so reasons may
 * overlap and end in any order.
 */
#include "rooms/core/covers.h"

namespace mossgate {

Covers::Covers(const Clip& room, Names names)
    : scene_(room[names.scene]), stage_(names.stage.empty() ? Clip() : room[names.stage]) {
    refresh();
}

void Covers::setPanelOpen(bool open) {
    panelOpen_ = open;
    refresh();
}

void Covers::holdFor(const Clip& animation) {
    animations_.push_back(animation);
    refresh();
}

void Covers::holdFor(const Timer& delay) {
    delays_.push_back(delay);
    refresh();
}

void Covers::release(const Clip& animation) {
    // Takes out every equal entry, so one release is enough for a clip that was held twice.
    std::erase(animations_, animation);
    refresh();
}

void Covers::refresh() {
    std::erase_if(animations_, [](const Clip& animation) { return !animation; });
    std::erase_if(delays_, [](const Timer& delay) { return !delay.running(); });
    const bool animating = !animations_.empty() || !delays_.empty();
    scene_.setVisible(animating || panelOpen_);
    stage_.setVisible(animating);
}

}  // namespace mossgate
