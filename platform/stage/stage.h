#pragma once

#include "platform/stage/clip.h"

namespace mossgate {

struct World;

// The display tree with its clock and its pointer. It makes no system calls: a front end tells it the time and the
// input, and draws the list that it gives back.
class Stage {
public:
    static constexpr int framesPerSecond = 30;

    // The root is created from the library's symbol of that class, and waits for root().start().
    // `onFault` is told of each mismatch between code and content; the game goes on as well as it can.
    Stage(const Library& library, std::string_view rootClass, std::function<void(const std::string&)> onFault);
    ~Stage();

    Clip root() const;

    // ---- Time

    Millis now() const;
    // Runs the timers and frames that fall due up to then, in order.
    void advanceTo(Millis time);
    // When the next of them falls due, if any.
    std::optional<Millis> nextDue() const;
    // Something moves, and wants drawing at the display's rate.
    bool animating() const;
    // Nothing is under way but repeating timers and endless tweens.
    bool settled() const;

    // ---- Input, in the screen's coordinates

    void press(Point at);
    void move(Point at);
    void release(Point at);
    void cancelPress();  // a release that is no click
    void send(StageEvent event);
    void resize(Point screenSize);

    Rect screen() const;
    // The clip that a press there goes to: the topmost visible one that is armed or is a blocker.
    Clip clipAt(Point at) const;
    bool handCursor() const;

    // ---- Output

    DisplayList draw() const;

private:
    std::unique_ptr<World> world_;
};

}  // namespace mossgate
