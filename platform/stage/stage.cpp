/*
 * Drives the clip tree by time and by pointer. advanceTo() takes the earliest due moment, a frame
 * or an alarm, sets the clock to it and runs it, so that a handler sees the time at which it was
 * due. Pointer input first goes through placePointer(), which moves a dragged clip and tells of
 * out and over; then the clip hears the event, and after it the stage's listeners. Handlers may
 * remove clips at any moment, so nodes are kept as weak pointers and checked with living() before
 * use.
 */
#include "platform/stage/stage.h"

#include "platform/stage/node.h"

#include <utility>

namespace mossgate {
namespace {

template <class Test>
bool anyMoving(const World& world, const Test& test) {
    return std::any_of(world.moving.begin(), world.moving.end(), [&](const std::weak_ptr<Node>& weak) {
        const auto node = living(weak);
        return node && test(*node);
    });
}

bool wantsFrames(const World& world) {
    return anyMoving(world, [](const Node& node) { return node.playing; }) ||
           std::any_of(world.listeners.begin(), world.listeners.end(), [](const World::Listener& listener) {
               return listener.event == StageEvent::enterFrame && living(listener.owner);
           });
}

Millis timeOfFrame(std::int64_t frame) {
    return Millis((frame * 1000 + Stage::framesPerSecond - 1) / Stage::framesPerSecond);
}

std::shared_ptr<Alarm> nextAlarm(const World& world) {
    std::shared_ptr<Alarm> first;
    for (const auto& alarm : world.alarms) {
        // The strict comparison lets the alarm that was scheduled first win when two are due
        // together.
        if (alarm->running() && (!first || alarm->due < first->due)) first = alarm;
    }
    return first;
}

void setTime(World& world, Millis time) {
    world.now = time;
    // The frame number follows the clock and not a count of frames played. After a stretch in
    // which nothing wanted frames, the next one due is simply the one after now, with none to
    // catch up on.
    world.lastFrame = time.count() * Stage::framesPerSecond / 1000;
    std::erase_if(world.alarms, [](const auto& alarm) { return !alarm->running(); });
    // This must come before the loop below, which uses each pointer without a check.
    std::erase_if(world.moving, [](const std::weak_ptr<Node>& weak) {
        const auto node = living(weak);
        return !node || !(node->playing || node->step || node->tween);
    });
    for (const auto& weak : world.moving) weak.lock()->updateTween();
}

// The copy lets a handler add and remove listeners, its own too.
void notify(const std::vector<World::Listener> listeners, StageEvent event) {
    for (const World::Listener& listener : listeners) {
        if (listener.event == event && living(listener.owner)) listener.handler();
    }
}

void notify(const std::weak_ptr<Node>& target, ClipEvent event) {
    const auto node = living(target);
    if (!node) return;
    const auto handler = node->handlers.find(event);
    // The handler is called through a copy, because it may replace or erase its own entry in the
    // map while it runs.
    if (handler != node->handlers.end()) Handler(handler->second)();
}

void playFrame(World& world) {
    // The list is copied because code run by enter() may add nodes to it through watch().
    for (const auto& weak : std::vector(world.moving)) {
        const auto node = living(weak);
        if (!node || !node->playing) continue;
        // Set before enter(), so that a script on the new frame can still change it and have the
        // last word. With a length of 10, a clip on frame 9 enters frame 10 and stops playing
        // there.
        node->playing = node->frame + 1 < node->symbol.length;
        if (node->frame < node->symbol.length) node->enter(node->frame + 1);
    }
    notify(world.listeners, StageEvent::enterFrame);
}

void ring(Alarm& alarm) {
    // The next time is counted from the last due time and not from the clock, so a repeating alarm
    // does not drift. A period of zero means a single ring, and such an alarm already counts as
    // over while its handler runs.
    alarm.due += alarm.period;
    alarm.cancelled = alarm.period == 0ms;
    alarm.handler();
}

std::weak_ptr<Node> nodeAt(const World& world, Point at) {
    Node* node = world.screen.contains(at) ? world.root->pick(at) : nullptr;
    return node ? node->weak_from_this() : std::weak_ptr<Node>();
}

void placePointer(World& world, Point at) {
    world.pointer = at;
    // A dragged clip moves before the search, as it may be the very one that is now under the
    // pointer or has just left it.
    world.updateDrag();
    const auto now = nodeAt(world, at);
    // hovered changes before the handlers run, so that they find the new state. A hovered clip
    // that has since been removed counts as none and is told nothing.
    const auto before = std::exchange(world.hovered, now);
    if (living(before) == living(now)) return;
    notify(before, ClipEvent::out);
    notify(now, ClipEvent::over);
}

bool onScreen(const Node& node) {
    // bounds() does not ask whether the clip itself or the clips around it are visible, so that is
    // settled first.
    for (const Node* above = &node; above; above = above->parent) {
        if (!above->visible) return false;
    }
    return node.bounds(node.matrixToScreen()).overlaps(node.world.screen);
}

// Lets go of what removed clips kept, once the outermost call from the front end is over and no handler runs. What
// is let go may remove clips in turn, and so retire more.
class Sweep {
public:
    // Calls nest, as when release() calls move() and cancelPress(), and only the outermost brings
    // the count back to zero.
    explicit Sweep(World& world) : world_(world) { ++world_.calls; }
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;
    ~Sweep() {
        // Each turn of the loop swaps in an empty list before it clears the old one, so that
        // whatever is retired meanwhile lands in the new list and is dealt with on the next turn.
        if (--world_.calls > 0) return;
        while (!world_.retired.empty()) std::exchange(world_.retired, {}).clear();
    }

private:
    World& world_;
};

}  // namespace

bool Alarm::running() const {
    return !cancelled && living(owner);
}

Timer World::schedule(Node& owner, Millis delay, Millis period, Handler handler) {
    alarms.push_back(std::make_shared<Alarm>(Alarm{now + delay, period, owner.weak_from_this(), std::move(handler)}));
    return Timer(alarms.back());
}

void World::watch(Node& node) {
    // A node is listed once at most. Listed twice, it would advance two frames at a time in
    // playFrame().
    if (!anyMoving(*this, [&](const Node& other) { return &other == &node; })) moving.push_back(node.weak_from_this());
}

void World::updateDrag() const {
    const auto node = living(dragged);
    // A position is in the parent's coordinates, while the pointer is in the screen's.
    if (node && node->parent) node->pose.position = node->parent->matrixToScreen().inverse() * pointer;
}

Stage::Stage(const Library& library, std::string_view rootClass, std::function<void(const std::string&)> onFault)
    : world_(std::make_unique<World>(World{library, std::move(onFault)})) {
    const Symbol* symbol = library.find(rootClass);
    if (!symbol) throw ContentError("the content has no " + std::string(rootClass));
    world_->root = std::make_shared<Node>(*world_, *symbol, nullptr);
}

Stage::~Stage() = default;

Clip Stage::root() const {
    return world_->root->handle();
}

Millis Stage::now() const {
    return world_->now;
}

void Stage::advanceTo(Millis time) {
    World& world = *world_;
    const Sweep sweep(world);
    // The next due time is asked for anew on each turn, since a handler may schedule or cancel
    // alarms and start or stop clips.
    for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
        // Decided before setTime(), which moves lastFrame on. If a frame and an alarm are both due
        // at 34 ms, the frame goes first; the next turn then finds frame 2 at 67 and the alarm
        // still at 34, and rings it.
        const bool frameDue = wantsFrames(world) && timeOfFrame(world.lastFrame + 1) == *due;
        setTime(world, *due);
        if (frameDue) {
            playFrame(world);
        } else {
            // The temporary pointer keeps the alarm alive for the whole statement, so its handler
            // is free to change the list of alarms.
            ring(*nextAlarm(world));
        }
    }
    // The clock never runs backwards: a time before now leaves it where it is.
    setTime(world, std::max(time, world.now));
}

std::optional<Millis> Stage::nextDue() const {
    std::optional<Millis> due;
    if (wantsFrames(*world_)) due = timeOfFrame(world_->lastFrame + 1);
    if (const auto alarm = nextAlarm(*world_)) due = std::min(alarm->due, due.value_or(alarm->due));
    return due;
}

bool Stage::animating() const {
    // A tween whose pause is set counts only while its clip can be seen; a step or another tween
    // counts anywhere.
    return anyMoving(
        *world_, [](const Node& node) { return node.step || (node.tween && (!node.tween->pause || onScreen(node))); });
}

bool Stage::settled() const {
    return !wantsFrames(*world_) && std::none_of(world_->alarms.begin(), world_->alarms.end(), [](const auto& alarm) {
        return alarm->running() && alarm->period == 0ms;
    });
}

void Stage::press(Point at) {
    World& world = *world_;
    const Sweep sweep(world);
    // A second press without a release in between ends the first one, without a click.
    if (world.pressed) cancelPress();
    placePointer(world, at);
    world.pressed = true;
    world.pressTarget = world.hovered;
    // Copied before the clip's handler runs, so that a listener added by that handler does not
    // hear this same press.
    const auto listeners = world.listeners;
    notify(world.pressTarget, ClipEvent::press);
    notify(listeners, StageEvent::press);
}

void Stage::move(Point at) {
    const Sweep sweep(*world_);
    placePointer(*world_, at);
    notify(world_->hovered, ClipEvent::move);
    send(StageEvent::move);
}

void Stage::release(Point at) {
    World& world = *world_;
    const Sweep sweep(world);
    if (!world.pressed) return;
    // The pointer is brought to the place of release first, so that dragging and hovering are up
    // to date when the target is sought.
    if (at != world.pointer) move(at);
    const auto target = nodeAt(world, at);
    // Compared before cancelPress() forgets the press target. Two empty targets are equal too, so
    // a press and release over no clip still sends the stage's click.
    const bool clicked = living(target) == living(world.pressTarget);
    notify(target, ClipEvent::release);
    // Tells the stage's listeners of the release, after the clip and before any click.
    cancelPress();
    if (!clicked) return;
    notify(target, ClipEvent::click);
    send(StageEvent::click);
}

void Stage::cancelPress() {
    const Sweep sweep(*world_);
    // A call with no press under way sends nothing, so listeners hear one release for each press.
    if (!std::exchange(world_->pressed, false)) return;
    world_->pressTarget.reset();
    send(StageEvent::release);
}

void Stage::send(StageEvent event) {
    const Sweep sweep(*world_);
    notify(world_->listeners, event);
}

void Stage::resize(Point screenSize) {
    world_->screen = {0, 0, screenSize.x, screenSize.y};
    send(StageEvent::resize);
}

Rect Stage::screen() const {
    return world_->screen;
}

Clip Stage::clipAt(Point at) const {
    return Clip(nodeAt(*world_, at));
}

bool Stage::handCursor() const {
    return clipAt(world_->pointer).armed();
}

DisplayList Stage::draw() const {
    DisplayList list;
    world_->root->paint(list);
    return list;
}

}  // namespace mossgate
