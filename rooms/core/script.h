#pragma once

#include "platform/stage/clip.h"
#include "rooms/core/flag.h"

// What a room's tables are made of. A step or a condition that has no word here is a plain function of a Cue.
namespace mossgate {

class Room;

// Where a step runs: in a room, on behalf of one of its clips. In a scene's script or a use rule that is the room's
// own.
class Cue {
public:
    Cue(Room& itsRoom, Clip itsClip);

    Room& room;
    Clip self;

    // A child of `self`; with a leading slash, of the room; "" is `self`. It must exist, unless the player has left the
    // scene since the cue was given: a delayed step then skips the clips that are gone.
    Clip operator[](std::string_view path) const;
    bool sceneLeft() const;

    // The same cue for a frame's script, which stops when its clip or its scene goes from under it.
    Cue forScript() const;
    // And for delayed steps, which run although the script that asked for them has stopped.
    Cue forDelay() const;
    bool stopped() const;

    template <class Level>
    Level& roomAs() const {
        return dynamic_cast<Level&>(room);
    }

private:
    int sceneEntry_;
    bool script_ = false;
};

using Step = std::function<void(const Cue&)>;

// Cheap to copy.
class Steps {
public:
    Steps() = default;
    Steps(std::initializer_list<Step> steps) : Steps(std::vector<Step>(steps)) {}
    explicit Steps(std::vector<Step> steps) : steps_(std::make_shared<const std::vector<Step>>(std::move(steps))) {}

    void run(const Cue& cue) const;

private:
    std::shared_ptr<const std::vector<Step>> steps_;
};

// By default it always holds.
class Condition {
public:
    Condition() = default;
    Condition(Flag flag);  // a flag reads as "it is set"
    explicit Condition(std::function<bool(const Cue&)> test) : test_(std::move(test)) {}

    bool holds(const Cue& cue) const { return !test_ || test_(cue); }

private:
    std::function<bool(const Cue&)> test_;
};

Condition operator!(Condition condition);
Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);

Condition never();
Condition allSet(FlagFamily family, int first, int last);
Condition inScene(std::string label);
Condition showsFrame(std::string path, int frame);  // false if there is no such clip

// ---- Order

Step when(Condition condition, Steps steps);
// The delay is the room's: it outlives the scene, and ends with the room.
Step later(Millis delay, Steps steps);
// Gives the clip a script for that frame.
Step onFrame(int frame, Steps steps);

// ---- The room

Step set(Flag flag);
Step goTo(std::string scene);
void interAdFun(const Cue& cue);
void onShowInterstitialClick(const Cue& cue);

// ---- Clips

Step send(std::string path, int frame);
Step toFrame(int frame);  // the clip itself
Step play(std::string path, int fromFrame);
Step stopAt(int frame);  // gives the clip a script that ends its playing there
Step show(std::string path);
Step hide(std::string path);
Step makeOpaque(std::string path);
Step onPress(std::string path, Steps steps);
Step onClick(std::string path, Steps steps);

// ---- Input. The room is covered until every clip that blocked it has unblocked it or is gone.

void blockInput(const Cue& cue);
void unblockInput(const Cue& cue);
// Like later(), with the room covered meanwhile.
Step blockFor(Millis delay, Steps then);

}  // namespace mossgate
