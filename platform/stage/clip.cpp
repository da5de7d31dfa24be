/*
 * Carries out what is asked through clip handles on the nodes of the display tree. A handle holds
 * only a weak pointer, so a method first gets the node through node() and gives up, or returns an
 * empty value, if there is none. Looks are written straight to the node, while frame changes end
 * in the node's own enter(). Delays, frame steps and tween ends are scheduled with the node's
 * world, which also keeps the pointer, the dragged clip and the stage's listeners for its clips to
 * share.
 */
#include "platform/stage/clip.h"

#include "platform/stage/node.h"

namespace mossgate {
namespace {

// An anonymous child is not listed itself: its own children take its place, at its position in the
// order. The search does not go into a child that is listed.
void collectNamed(const Node& node, std::vector<Clip>& clips) {
    for (const Node::Entry& entry : node.entries) {
        if (!entry.child) continue;
        if (entry.child->symbol.anonymous()) {
            collectNamed(*entry.child, clips);
        } else {
            clips.push_back(entry.child->handle());
        }
    }
}

// Frames count from 1: with a length of 5, both 0 and 6 are reported as faults and refused.
bool hasFrame(const Node& node, int frame) {
    if (frame >= 1 && frame <= node.symbol.length) return true;
    node.fault("has no frame " + std::to_string(frame));
    return false;
}

}  // namespace

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

bool Timer::running() const {
    const auto alarm = alarm_.lock();
    return alarm && alarm->running();
}

void Timer::cancel() const {
    if (const auto alarm = alarm_.lock()) alarm->cancelled = true;
}

// The shared pointer keeps the node alive until the calling method is done with it, even if the
// node leaves the tree meanwhile.
std::shared_ptr<Node> Clip::node() const {
    return living(node_);
}

// ---- The tree

std::string_view Clip::name() const {
    const auto n = node();
    return n ? n->name() : std::string_view();
}

std::string_view Clip::className() const {
    const auto n = node();
    return n ? n->symbol.className : std::string_view();
}

Clip Clip::parent() const {
    const auto n = node();
    // Anonymous nodes are passed over on the way up, just as collectNamed() looks through them on
    // the way down.
    Node* above = n ? n->parent : nullptr;
    while (above && above->symbol.anonymous()) above = above->parent;
    return above ? above->handle() : Clip();
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> clips;
    if (const auto n = node()) collectNamed(*n, clips);
    return clips;
}

Clip Clip::find(std::string_view path) const {
    Node* found = node().get();
    while (found && !path.empty()) {
        // Without a dot the whole rest is one name. "a.b" looks up "a", drops two characters,
        // looks up "b" and ends with an empty path. A path that is empty from the start gives the
        // clip itself.
        const std::size_t dot = std::min(path.find('.'), path.size());
        found = found->child(path.substr(0, dot));
        path.remove_prefix(std::min(dot + 1, path.size()));
    }
    return found ? found->handle() : Clip();
}

Clip Clip::operator[](std::string_view path) const {
    Clip found = find(path);
    // A fault is reported only by a living clip; a handle whose clip is gone gives an empty clip
    // silently.
    if (const auto n = node(); n && !found) {
        n->fault("has no child " + std::string(path) + " on frame " + std::to_string(n->frame) + " " +
                 std::string(label()));
    }
    return found;
}

void Clip::define(const std::string& className, std::function<void(Clip)> behaviour) const {
    if (const auto n = node()) n->classes[className] = std::move(behaviour);
}

Clip Clip::attach(std::string_view className) const {
    const auto n = node();
    if (!n) return {};
    const Symbol* symbol = n->world.library.find(className);
    if (!symbol) {
        n->fault("cannot be given a " + std::string(className) + ": the content has no such symbol");
        return {};
    }
    // An entry without a layer marks an attached clip, which is how detach() tells it from the
    // content's own. The end of the entries is the top.
    n->entries.push_back({nullptr, std::make_shared<Node>(n->world, *symbol, n.get())});
    return n->entries.back().child->handle();
}

void Clip::detach() const {
    const auto n = node();
    if (!n || !n->parent) return;
    std::vector<Node::Entry>& siblings = n->parent->entries;
    const auto attached = std::find_if(siblings.begin(), siblings.end(),
                                       [&](const Node::Entry& entry) { return !entry.layer && entry.child == n; });
    if (attached == siblings.end()) return;
    // This drops the parent's hold on the node; the local pointer keeps it alive for remove().
    siblings.erase(attached);
    n->remove();
}

void Clip::start() const {
    if (const auto n = node()) n->start();
}

void Clip::keep(std::shared_ptr<void> object) const {
    if (const auto n = node()) n->owned.push_back(std::move(object));
}

void Clip::raise() const {
    const auto n = node();
    if (!n || !n->parent) return;
    // The others keep their order: with this clip as b, the entries a b c d become a c d b.
    std::stable_partition(n->parent->entries.begin(), n->parent->entries.end(),
                          [&](const Node::Entry& entry) { return entry.child != n; });
}

// ---- Frames

int Clip::frame() const {
    const auto n = node();
    return n ? n->frame : 0;
}

int Clip::length() const {
    const auto n = node();
    return n ? n->symbol.length : 0;
}

std::string_view Clip::label() const {
    if (const auto n = node()) {
        for (const auto& [label, frame] : n->symbol.labels) {
            if (frame == n->frame) return label;
        }
    }
    return {};
}

void Clip::goTo(int frame) const {
    const auto n = node();
    if (!n || !hasFrame(*n, frame)) return;
    // Cleared before the frames are compared, so that going to the frame already shown still ends
    // playing.
    n->playing = false;
    if (frame != n->frame) n->enter(frame);
}

void Clip::goTo(std::string_view label) const {
    const auto n = node();
    // A frameOf() of 0 stands for no such frame, as frames count from 1. The clip then plays on
    // undisturbed.
    if (const int frame = n ? n->frameOf(label) : 0) goTo(frame);
}

void Clip::enter(std::string_view label) const {
    const auto n = node();
    if (const int frame = n ? n->frameOf(label) : 0) {
        n->playing = false;
        n->enter(frame);
    }
}

void Clip::playFrom(int frame) const {
    const auto n = node();
    if (!n || !hasFrame(*n, frame)) return;
    // Set before the entry, so that if entering the frame stops the clip, this does not start it
    // again.
    n->playing = true;
    n->world.watch(*n);
    if (frame != n->frame) n->enter(frame);
}

void Clip::stop() const {
    if (const auto n = node()) n->halt();
}

void Clip::stepAfter(Millis delay) const {
    const auto n = node();
    if (!n) return;
    n->halt();
    // The next frame is worked out when the delay ends, not now. On the last frame, say 3 of 3,
    // goTo(4) then reports a fault and the clip rests on 3.
    n->step = {n->world.now, delay, after(delay, [self = *this] {
                   self.stop();
                   self.goTo(self.frame() + 1);
               })};
    n->world.watch(*n);
}

void Clip::onFrame(int frame, Handler script) const {
    // The script is only stored: if that frame is shown already, it waits for the next entry.
    if (const auto n = node(); n && hasFrame(*n, frame)) n->scripts.emplace(frame, std::move(script));
}

void Clip::onFrame(std::string_view label, Handler script) const {
    const auto n = node();
    if (const int frame = n ? n->frameOf(label) : 0) onFrame(frame, std::move(script));
}

int Clip::entryCount() const {
    const auto n = node();
    return n ? n->entryCount : 0;
}

// ---- Looks

Point Clip::position() const {
    const auto n = node();
    return n ? n->pose.position : Point();
}

void Clip::moveTo(Point position) const {
    if (const auto n = node()) n->pose.position = position;
}

Point Clip::scale() const {
    const auto n = node();
    return n ? n->pose.scale : Point();
}

void Clip::setScale(double x, double y) const {
    if (const auto n = node()) n->pose.scale = {x, y};
}

double Clip::rotation() const {
    const auto n = node();
    return n ? n->rotation : 0;
}

void Clip::setRotation(double degrees) const {
    if (const auto n = node()) n->rotation = degrees;
}

double Clip::alpha() const {
    const auto n = node();
    return n ? n->pose.alpha : 0;
}

void Clip::setAlpha(double alpha) const {
    if (const auto n = node()) n->pose.alpha = alpha;
}

bool Clip::visible() const {
    const auto n = node();
    return n && n->visible;
}

void Clip::setVisible(bool visible) const {
    if (const auto n = node()) n->visible = visible;
}

std::optional<Glow> Clip::glow() const {
    const auto n = node();
    return n ? n->glow : std::nullopt;
}

void Clip::setGlow(std::optional<Glow> glow) const {
    if (const auto n = node()) n->glow = glow;
}

std::string Clip::text() const {
    const auto n = node();
    return n ? n->text : "";
}

void Clip::setText(std::string text) const {
    const auto n = node();
    if (!n) return;
    // Without a text field no character can be shown, so only an empty text passes. A text that
    // fails is reported, but still stored.
    const auto shown = [&](char character) { return n->symbol.field && n->symbol.field->glyphs.count(character) > 0; };
    if (!std::all_of(text.begin(), text.end(), shown)) n->fault("cannot show the text " + text);
    n->text = std::move(text);
}

void Clip::beginLine(Point from, double thickness, std::uint32_t colour) const {
    if (const auto n = node()) n->line = {.points = {from}, .thickness = thickness, .colour = colour};
}

void Clip::lineTo(Point to) const {
    if (const auto n = node()) n->line.points.push_back(to);
}

// Thickness and colour stay, so a later lineTo() goes on in the old style unless beginLine() sets
// a new one.
void Clip::clearLine() const {
    if (const auto n = node()) n->line.points.clear();
}

// ---- Input

void Clip::on(ClipEvent event, Handler handler) const {
    if (const auto n = node()) n->handlers[event] = std::move(handler);
}

// Handlers given through follow() are kept in the world and stay in force.
void Clip::disarm() const {
    if (const auto n = node()) n->handlers.clear();
}

bool Clip::armed() const {
    const auto n = node();
    return n && n->armed();
}

void Clip::follow(StageEvent event, Handler handler) const {
    // Keeps the clip to one handler for each event. Following again also moves it to the end of
    // the listeners.
    unfollow(event);
    if (const auto n = node()) n->world.listeners.push_back({event, node_, std::move(handler)});
}

void Clip::unfollow(StageEvent event) const {
    const auto n = node();
    if (!n) return;
    std::erase_if(n->world.listeners, [&](const World::Listener& listener) {
        const auto owner = living(listener.owner);
        // Listeners whose clip is gone are swept out here as well, whatever their event.
        return !owner || (owner == n && listener.event == event);
    });
}

Point Clip::pointer() const {
    const auto n = node();
    // Undoes the clip's placement on the screen: if that doubles and then shifts by 10, a pointer
    // at 50 is at 20 in the clip.
    return n ? n->matrixToScreen().inverse() * n->world.pointer : Point();
}

void Clip::startDrag() const {
    const auto n = node();
    if (!n) return;
    // A world has one dragged clip, so this takes over from any other. The update places the clip
    // at once, without waiting for the pointer to move.
    n->world.dragged = n;
    n->world.updateDrag();
}

void Clip::stopDrag() const {
    // Another clip's drag goes on.
    if (const auto n = node(); n && n->world.dragged.lock() == n) n->world.dragged.reset();
}

Rect Clip::bounds() const {
    const auto n = node();
    return n ? n->bounds(n->matrixToScreen()) : Rect();
}

// ---- Time

Timer Clip::after(Millis delay, Handler handler) const {
    const auto n = node();
    return n ? n->world.schedule(*n, delay, 0ms, std::move(handler)) : Timer();
}

Timer Clip::every(Millis period, Handler handler) const {
    const auto n = node();
    // The first run comes after one full period. A period of 0ms makes the same request as
    // after(0ms), which is a single run.
    return n ? n->world.schedule(*n, period, period, std::move(handler)) : Timer();
}

void Clip::tween(TweenTo target, Millis duration, Handler done) const {
    const auto n = node();
    if (!n) return;
    stopTween();
    const Timer end = after(duration, [self = *this, done = std::move(done)] {
        // The tween is cleared before `done` is called, so `done` may start a new one on this clip
        // without losing it.
        self.stopTween();
        if (done) done();
    });
    n->tween = {n->pose, target, n->world.now, duration, std::nullopt, end};
    n->updateTween();
    n->world.watch(*n);
}

void Clip::tweenToAndFro(TweenTo target, Millis duration, Millis pause) const {
    const auto n = node();
    if (!n) return;
    stopTween();
    // With no end timer this goes on until it is stopped or replaced; the pause is what sets it
    // apart from a one-way tween.
    n->tween = {n->pose, target, n->world.now, duration, pause, {}};
    n->world.watch(*n);
}

void Clip::stopTween() const {
    // The pose stays where the tween has brought it. Cancelling the end timer is what keeps `done`
    // from being called.
    if (const auto n = node(); n && n->tween) std::exchange(n->tween, std::nullopt)->end.cancel();
}

}  // namespace mossgate
