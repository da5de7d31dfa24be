/*
 * Turns the words of the room tables into functions that run later. A builder copies its arguments
 * into a step or a condition, which does its work only when it is given a cue. Handlers make a new
 * cue when they fire, while delays keep the one they were asked with. The scene entry that a cue
 * remembers decides whether a script stops and whether a clip may be absent.
 */
#include "rooms/core/script.h"

#include "rooms/core/room.h"

namespace mossgate {
namespace {

Clip lookUp(const Cue& cue, std::string_view path, bool required) {
    // "/back_btn" is looked up as "back_btn" under the room's clip, and "lens" under the cue's
    // own.
    const bool fromRoom = path.starts_with('/');
    const Clip from = fromRoom ? cue.room.clip() : cue.self;
    path.remove_prefix(fromRoom ? 1 : 0);
    return required ? from[path] : from.find(path);
}

Step arm(ClipEvent event, std::string path, Steps steps) {
    return [=](const Cue& cue) {
        // The steps get the clip that armed the handler as self, not the one at the path that was
        // pressed. The cue is made at the press, so leaving the scene is judged from then on.
        cue[path].on(event, [&room = cue.room, self = cue.self, steps] { steps.run({room, self}); });
    };
}

Timer runLater(const Cue& cue, Millis delay, const Steps& steps) {
    // The cue keeps the entry count of the asking, so after a change of scene its lookups put up
    // with absent clips.
    return cue.room.clip().after(delay, [steps, asked = cue.forDelay()] { steps.run(asked); });
}

}  // namespace

Cue::Cue(Room& itsRoom, Clip itsClip)
    : room(itsRoom), self(std::move(itsClip)), sceneEntry_(room.clip().entryCount()) {}

Clip Cue::operator[](std::string_view path) const {
    return lookUp(*this, path, !sceneLeft());
}

bool Cue::sceneLeft() const {
    // Compares counts and not labels, so entering the same scene again also counts as leaving it.
    return room.clip().entryCount() != sceneEntry_;
}

Cue Cue::forScript() const {
    Cue cue = *this;
    cue.script_ = true;
    return cue;
}

Cue Cue::forDelay() const {
    Cue cue = *this;
    cue.script_ = false;
    return cue;
}

bool Cue::stopped() const {
    // The room's clip outlives its scenes, so it needs the entry count as well; for other clips
    // their own end is the test.
    return script_ && (!self || (self == room.clip() && sceneLeft()));
}

void Steps::run(const Cue& cue) const {
    const auto steps = steps_;  // a step may destroy the handler that holds this list
    if (!steps) return;
    for (const Step& step : *steps) {
        if (cue.stopped()) return;
        step(cue);
    }
}

Condition::Condition(Flag flag) : test_([flag](const Cue& cue) { return cue.room.has(flag); }) {}

Condition operator!(Condition condition) {
    return Condition([=](const Cue& cue) { return !condition.holds(cue); });
}

Condition operator&&(Condition a, Condition b) {
    return Condition([=](const Cue& cue) { return a.holds(cue) && b.holds(cue); });
}

Condition operator||(Condition a, Condition b) {
    return Condition([=](const Cue& cue) { return a.holds(cue) || b.holds(cue); });
}

Condition never() {
    return !Condition();
}

Condition allSet(FlagFamily family, int first, int last) {
    return Condition([=](const Cue& cue) { return cue.room.countSet(family, first, last) == last - first + 1; });
}

Condition inScene(std::string label) {
    return Condition([=](const Cue& cue) { return cue.room.clip().label() == label; });
}

Condition showsFrame(std::string path, int frame) {
    return Condition([=](const Cue& cue) { return lookUp(cue, path, false).frame() == frame; });
}

Step when(Condition condition, Steps steps) {
    return [=](const Cue& cue) {
        if (condition.holds(cue)) steps.run(cue);
    };
}

Step later(Millis delay, Steps steps) {
    return [=](const Cue& cue) { runLater(cue, delay, steps); };
}

Step onFrame(int frame, Steps steps) {
    return [=](const Cue& cue) {
        // The cue is made when the frame is reached; one kept from the arming could already count
        // its scene as left.
        cue.self.onFrame(frame, [&room = cue.room, self = cue.self, steps] { steps.run(Cue(room, self).forScript()); });
    };
}

Step set(Flag flag) {
    return [=](const Cue& cue) { cue.room.set(flag); };
}

Step goTo(std::string scene) {
    return [=](const Cue& cue) { cue.room.goTo(scene); };
}

void interAdFun(const Cue& cue) {
    cue.room.host().interAdFun();
}

void onShowInterstitialClick(const Cue& cue) {
    cue.room.host().onShowInterstitialClick();
}

Step send(std::string path, int frame) {
    return [=](const Cue& cue) { cue[path].goTo(frame); };
}

Step toFrame(int frame) {
    return send("", frame);
}

Step play(std::string path, int fromFrame) {
    return [=](const Cue& cue) { cue[path].playFrom(fromFrame); };
}

Step stopAt(int frame) {
    return onFrame(frame, {[](const Cue& cue) { cue.self.stop(); }});
}

Step show(std::string path) {
    return [=](const Cue& cue) { cue[path].show(); };
}

Step hide(std::string path) {
    return [=](const Cue& cue) { cue[path].hide(); };
}

Step makeOpaque(std::string path) {
    return [=](const Cue& cue) { cue[path].setAlpha(1); };
}

Step onPress(std::string path, Steps steps) {
    return arm(ClipEvent::press, std::move(path), std::move(steps));
}

Step onClick(std::string path, Steps steps) {
    return arm(ClipEvent::click, std::move(path), std::move(steps));
}

void blockInput(const Cue& cue) {
    cue.room.covers().holdFor(cue.self);
}

void unblockInput(const Cue& cue) {
    cue.room.covers().release(cue.self);
}

Step blockFor(Millis delay, Steps then) {
    const Step uncover = [](const Cue& cue) { cue.room.covers().refresh(); };
    // The timer itself is what holds the cover. An empty condition always holds, so when() only
    // packs the list into one step that follows the refresh.
    return [=](const Cue& cue) { cue.room.covers().holdFor(runLater(cue, delay, {uncover, when({}, then)})); };
}

}  // namespace mossgate
