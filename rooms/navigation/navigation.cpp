/*
 * Links the main view, its close-ups and the Back button. Each scene gets two scripts: one that
 * sets where Back leads and whether it shows, and then the scene's own. The hot spots are armed at
 * each entry of the main view, because its clips are new each time.
 */
#include "rooms/navigation/navigation.h"

namespace mossgate {

Navigation::Navigation(Room& room, Values values) : room_(room), values_(std::move(values)) {
    room.clip()["back_btn"].onPress([this] { backfun(); });
    // The scripts refer into values_, so its list of scenes must not change after this loop.
    for (const Scene& scene : values_.scenes) {
        room.onScene(scene.label, {[this, &scene](const Cue&) { enter(scene); }});
        room.onScene(scene.label, scene.script);
    }
}

void Navigation::enter(const Scene& scene) {
    backTarget_ = scene.parent;
    currentbg(scene.label);
    if (scene.label != mainView) return;

    for (int hotSpot = 1; hotSpot <= std::ssize(values_.bg1array); ++hotSpot) {
        room_.clip()[numbered("hit", hotSpot)].onPress([this, hotSpot] { hitfun(hotSpot); });
    }
}

void Navigation::hitfun(int hotSpot) const {
    // Hot spots count from 1: hit3 leads to the entry at index 2.
    room_.goTo(values_.bg1array[hotSpot - 1]);
}

void Navigation::backfun() const {
    room_.goTo(backTarget_);
}

void Navigation::currentbg(std::string_view label) const {
    room_.clip()["back_btn"].setVisible(label != mainView);
}

Step link(std::string path, std::string scene) {
    return onClick(std::move(path), {goTo(std::move(scene))});
}

Step linkUntil(Flag solved, const std::string& path, std::string scene) {
    // The empty condition always holds and just makes one step of the two; the flag is read
    // whenever that step runs.
    return when({}, {link(path, std::move(scene)), when(solved, {hide(path)})});
}

}  // namespace mossgate
