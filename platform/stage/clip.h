#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/drawing.h"

namespace mossgate {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

struct Node;
struct Alarm;

using Handler = std::function<void()>;

// What happens to one clip. A click is a press and a release on the same clip.
enum class ClipEvent { press, click, release, move, over, out };

// What happens to the whole stage, whichever clip the pointer is on.
enum class StageEvent { press, click, release, move, enterFrame, resize, backKey, activate, deactivate };

// A handle to a one-shot or repeating timer. Dropping it leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Alarm> alarm) : alarm_(std::move(alarm)) {}

    bool running() const;
    void cancel() const;

private:
    std::weak_ptr<Alarm> alarm_;
};

// Where a tween ends. What is left out stays as it is.
struct TweenTo {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scale{};
    std::optional<double> alpha{};
};

// "pos" and 3 give "pos3".
std::string numbered(std::string_view prefix, int number);

// A handle to a clip of the display tree. Once the clip is gone, commands do nothing and queries give empty values,
// so a delayed step needs no checks. Handlers, timers, tweens and drags all end with the clip that they were given to.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const Clip& other) const { return node() == other.node(); }

    // ---- The tree. A path is names joined by dots; a clip without a name goes by its class.

    std::string_view name() const;
    std::string_view className() const;
    Clip parent() const;
    std::vector<Clip> children() const;  // those with a name or a class, bottom first

    Clip find(std::string_view path) const;        // a child that may well be absent
    Clip operator[](std::string_view path) const;  // a child that the content must have: its absence is reported

    // Gives the clips of a class that are created inside this one their behaviour. It runs at each creation, after the
    // clip's children have started and before its own frame script.
    void define(const std::string& className, std::function<void(Clip)> behaviour) const;

    // Creates a library symbol as the topmost child. None of its scripts run before start().
    Clip attach(std::string_view className) const;
    // Removes a clip that attach() made, with its children. A clip of the content stays.
    void detach() const;
    void start() const;
    // Keeps the object alive as long as the clip, so that the handlers given to the clip and to its children may point
    // at it. Once the clip is gone it is let go, but never while a handler runs.
    void keep(std::shared_ptr<void> object) const;
    void raise() const;  // above its siblings, until the parent changes frame

    // ---- Frames

    int frame() const;
    int length() const;
    std::string_view label() const;  // of the frame shown, or empty

    void goTo(int frame) const;  // and rest there; nothing is entered if that frame is shown already
    void goTo(std::string_view label) const;
    void enter(std::string_view label) const;  // as goTo, but anew even if that frame is shown
    void playFrom(int frame) const;            // at the frame rate, until stop() or the last frame
    void stop() const;
    // Goes one frame on after the delay, unless sent elsewhere first. Keyframed children glide there meanwhile.
    void stepAfter(Millis delay) const;

    // Adds a script that runs whenever that frame is entered. Scripts still to run are dropped if the frame is left.
    void onFrame(int frame, Handler script) const;
    void onFrame(std::string_view label, Handler script) const;
    // Counts the entries of frames, so a long script can tell that its frame was left under it.
    int entryCount() const;

    // ---- Looks. Positions are in the parent's units; scale and rotation are on top of the content's placement.

    Point position() const;
    void moveTo(Point position) const;
    Point scale() const;
    void setScale(double x, double y) const;
    double rotation() const;  // degrees
    void setRotation(double degrees) const;
    double alpha() const;
    void setAlpha(double alpha) const;
    bool visible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    std::optional<Glow> glow() const;
    void setGlow(std::optional<Glow> glow) const;
    std::string text() const;
    void setText(std::string text) const;

    void beginLine(Point from, double thickness, std::uint32_t colour) const;
    void lineTo(Point to) const;
    void clearLine() const;

    // ---- Input

    // Arms the clip: it shows the hand cursor and has this one handler for the event.
    void on(ClipEvent event, Handler handler) const;
    void onPress(Handler handler) const { on(ClipEvent::press, std::move(handler)); }
    void onClick(Handler handler) const { on(ClipEvent::click, std::move(handler)); }
    void disarm() const;
    bool armed() const;

    // A clip follows each event of the stage with at most one handler.
    void follow(StageEvent event, Handler handler) const;
    void unfollow(StageEvent event) const;

    Point pointer() const;   // in this clip's units
    void startDrag() const;  // the clip's origin keeps to the pointer
    void stopDrag() const;

    Rect bounds() const;  // of its touch area, on the screen
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // ---- Time

    Timer after(Millis delay, Handler handler) const;
    Timer every(Millis period, Handler handler) const;

    // A clip has one tween: a new one replaces it, and a replaced or stopped tween never calls `done`.
    void tween(TweenTo target, Millis duration, Handler done = {}) const;
    void tweenToAndFro(TweenTo target, Millis duration, Millis pause) const;
    void stopTween() const;

private:
    std::shared_ptr<Node> node() const;

    std::weak_ptr<Node> node_;
};

}  // namespace mossgate
