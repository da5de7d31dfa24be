#include "rooms/navigation/navigation.h"

namespace mossgate {

Navigation::Navigation(Room& room, Values values) : room_(room), values_(std::move(values)) {
    room.clip()["back_btn"].onPress([this] { room_.goTo(backTarget_); });
    for (const Scene& scene : values_.scenes) {
        room.onScene(scene.label, {[this, &scene](const Cue&) { enter(scene); }});
        room.onScene(scene.label, scene.script);
    }
}

void Navigation::enter(const Scene& scene) {
    backTarget_ = scene.parent;
    room_.clip()["back_btn"].setVisible(scene.label != mainView);
    if (scene.label != mainView) return;

    int number = 0;
    for (const std::string_view target : values_.bg1array) {
        room_.clip()[numbered("hit", ++number)].onPress([this, target] { room_.goTo(target); });
    }
}

Step link(std::string path, std::string scene) {
    return onClick(std::move(path), {goTo(std::move(scene))});
}

}  // namespace mossgate
