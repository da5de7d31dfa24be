/*
 * Moves clips from frame to frame, and decides which children stand on a frame and when their code
 * runs. enter() builds the frame with show(), then starts the children, then runs the frame's
 * scripts; start() does the last two for a clip's first frame, with the behaviour of its class in
 * between. Any of that code may enter another frame or remove the clip, so entryCount and alive
 * are checked before going on. Anonymous children are seen through: they follow their parent's
 * frame, and names are looked up inside them.
 */
#include "platform/stage/node.h"

#include <iterator>

namespace mossgate {

Node::Node(World& itsWorld, const Symbol& itsSymbol, Node* itsParent)
    : world(itsWorld),
      symbol(itsSymbol),
      parent(itsParent),
      pose{.position = {symbol.placement.tx, symbol.placement.ty}, .alpha = symbol.alpha},
      visible(!symbol.hidden),
      text(symbol.field ? symbol.field->text : "") {
    // An anonymous child opens on its parent's frame, which show() has set before it creates any
    // child. Others open on frame 1.
    show(parent && symbol.anonymous() ? parent->frame : 1);
}

void Node::fault(const std::string& what) const {
    world.onFault(symbol.source + ": " + std::string(name()) + " " + what);
}

Node* Node::child(std::string_view wanted) const {
    for (const Entry& entry : entries) {
        if (!entry.child) continue;
        if (entry.child->symbol.anonymous()) {
            if (Node* inner = entry.child->child(wanted)) return inner;
        } else if (entry.child->name() == wanted) {
            return entry.child.get();
        }
    }
    return nullptr;
}

int Node::frameOf(std::string_view label) const {
    const auto found = symbol.labels.find(label);
    if (found != symbol.labels.end()) return found->second;
    fault("has no frame labelled " + std::string(label));
    return 0;
}

void Node::show(int newFrame) {
    const bool again = newFrame == frame;
    frame = newFrame;
    // Counts entries and not changes, so that scripts still under way notice even when the same
    // frame is entered again.
    ++entryCount;

    std::vector<Entry> old = std::exchange(entries, {});
    for (const Symbol::Layer& layer : symbol.layers) {
        if (!layer.frames.contains(frame)) continue;
        Entry& entry = entries.emplace_back(Entry{&layer, nullptr});
        if (!layer.child) continue;

        // A frame entered anew keeps only the children that stand on other frames too.
        const bool renewed = again && layer.frames == FrameSet{{{frame, frame}}};
        // A child is known again by the address of its layer, and is carried over with all its
        // state.
        const auto kept = std::find_if(old.begin(), old.end(), [&](const Entry& e) { return e.layer == &layer; });
        if (kept == old.end() || renewed) {
            entry.child = std::make_shared<Node>(world, *layer.child, this);
        } else {
            entry.child = std::move(kept->child);
            if (entry.child->symbol.anonymous()) entry.child->show(frame);
        }
    }
    for (Entry& entry : old) {
        // An entry without a layer was not placed by the timeline. It stays through every change
        // of frame, above the layers.
        if (!entry.layer) {
            entries.push_back(std::move(entry));
        } else if (entry.child) {
            // What is left has lost its layer or was renewed. The children carried over have been
            // moved out of old, which leaves null there.
            entry.child->remove();
        }
    }
}

// The whole new frame exists before any script runs, so that a script finds its siblings.
void Node::enter(int newFrame) {
    // Scripts may remove this clip, so it holds on to itself until the method is done.
    const auto self = shared_from_this();
    // A step under way ends here, and its timer with it, which could otherwise still act on the
    // new frame.
    if (step) std::exchange(step, std::nullopt)->end.cancel();
    show(newFrame);
    const int entry = entryCount;
    startChildren();
    if (alive && entryCount == entry) runScripts();
}

void Node::start() {
    // Marked before any code runs, so that a call from within does not start the clip twice.
    if (std::exchange(started, true)) return;
    const auto self = shared_from_this();
    const int entry = entryCount;
    startChildren();
    if (!alive) return;

    const auto* behaviour = [&]() -> const std::function<void(Clip)>* {
        // The search goes outward from the parent, so the nearest enclosing clip that knows the
        // class decides.
        for (const Node* scope = parent; scope; scope = scope->parent) {
            const auto found = scope->classes.find(symbol.className);
            if (found != scope->classes.end()) return &found->second;
        }
        return nullptr;
    }();
    // A class without a behaviour is a fault unless the library's symbol of that name is this very
    // one.
    if (behaviour) {
        (*behaviour)(handle());
    } else if (!symbol.className.empty() && world.library.find(symbol.className) != &symbol) {
        fault("has the class " + symbol.className + ", which nothing implements");
    }
    // If the behaviour has entered another frame, enter() has already dealt with that frame's
    // scripts.
    if (alive && entryCount == entry) runScripts();
}

void Node::startChildren() {
    // The copy also keeps the children alive while their code changes the entries of this clip.
    for (const Entry& entry : std::vector(entries)) {
        if (!entry.layer || !entry.child || !entry.child->alive) continue;
        if (entry.child->symbol.anonymous()) {
            entry.child->startChildren();
        } else {
            entry.child->start();
        }
    }
}

void Node::runScripts() {
    const int entry = entryCount;
    std::vector<Handler> due;
    // The handlers are gathered first, since a script may add others to the map while it runs.
    for (auto [script, end] = scripts.equal_range(frame); script != end; ++script) due.push_back(script->second);
    for (const Handler& script : due) {
        if (!alive || entryCount != entry) return;
        script();
    }
}

void Node::halt() {
    playing = false;
    if (step) std::exchange(step, std::nullopt)->end.cancel();
}

void Node::remove() {
    alive = false;
    parent = nullptr;
    // What the clip owned may be in use by the code that is removing it, so it is only set aside
    // here; Sweep lets it go later.
    std::move(owned.begin(), owned.end(), std::back_inserter(world.retired));
    owned.clear();
    for (const Entry& entry : entries) {
        if (entry.child) entry.child->remove();
    }
}

}  // namespace mossgate
