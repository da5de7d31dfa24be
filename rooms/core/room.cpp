/*
 * Runs a room from its setting up to the change of screen at its end. Each new clip of a defined
 * class, and each scene entered, runs its steps with a cue made for that moment. The end is a
 * chain of delays on the room's clip, which finendd() starts once.
 */
#include "rooms/core/room.h"

#include <utility>

#include "shell/screens.h"

namespace mossgate {
namespace {

constexpr TweenTo signShown{.x = 580, .y = 330};
constexpr TweenTo signGone{.x = 580, .y = -330};
constexpr Millis signSlide = 1s;
// Counted from the start of the slide in, which takes 1 s: the sign rests for 0.8 s, and the
// screen changes after 2.8 s in all.
constexpr Millis signLeavesAfter = 1800ms;

}  // namespace

// The inventory and the covers are built from the members, as the arguments have been moved from,
// so clip_ and values_ must stay declared before them.
Room::Room(RoomHost& host, Clip clip, Values values)
    : host_(host),
      clip_(std::move(clip)),
      values_(std::move(values)),
      inventory_(clip_, values_.inventory),
      covers_(clip_, values_.covers) {}

std::vector<std::string> Room::flagNames() const {
    std::vector<std::string> names;
    for (const Flag& flag : flags_) names.push_back(flag.name());
    return names;
}

void Room::define(const Classes& classes) {
    for (const ClassRow& row : classes) {
        classNames_.insert(row.name);
        clip_.define(row.name, [this, steps = row.steps](Clip created) { steps.run({*this, std::move(created)}); });
    }
}

void Room::onScene(std::string_view label, Steps steps) {
    // The cue is made at each entry and carries that entry's count, so a step that leaves the
    // scene stops the steps after it.
    clip_.onFrame(label, [this, steps = std::move(steps)] { steps.run(cue().forScript()); });
}

int Room::countSet(FlagFamily family, int first, int last) const {
    // Needs a family's flags to sort by number: with 2, 3 and 7 set, the range 1 to 5 gives 2.
    return static_cast<int>(std::distance(flags_.lower_bound(family(first)), flags_.upper_bound(family(last))));
}

void Room::goTo(std::string_view scene) {
    if (ending_) return;
    clip_.enter(scene);
    covers_.refresh();  // an animation may have gone with the old scene
}

void Room::startGame() {
    host_.setOphide(covers_.panelOpen());
    if (!std::exchange(gamestart_, true)) host_.startTimer(values_.level);
}

void Room::finendd() {
    if (std::exchange(ended_, true)) return;
    beginEnding();
    tweeningFunc();
    host_.hideOptions();
    host_.scoreFunc(values_.level);
    if (!isLastLevel()) host_.incFunc();
    host_.onShowInterstitialClick();
}

void Room::tweeningFunc() {
    clip_[values_.sign].tween(signShown, signSlide);
    clip_.after(signLeavesAfter, [this] { finalTweeingFn33(); });
}

void Room::finalTweeingFn33() {
    clip_[values_.sign].tween(signGone, signSlide);
    clip_.after(signSlide, [this] { finish2ndLevel(); });
}

void Room::finish2ndLevel() {
    host_.goToScreen(isLastLevel() ? screen::summary : screen::levelSelect);
}

}  // namespace mossgate
