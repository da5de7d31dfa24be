#pragma once

#include <map>
#include <utility>

#include "platform/stage/clip.h"

// The inside of the stage. Nothing outside this folder includes it.
namespace mossgate {

struct World;

struct Alarm {
    Millis due{};
    Millis period{};  // zero for a one-shot
    std::weak_ptr<Node> owner;
    Handler handler;
    bool cancelled = false;

    bool running() const;
};

// The properties that a tween can change.
struct Pose {
    Point position;
    Point scale{1, 1};
    double alpha = 1;
};

struct Tween {
    Pose from;
    TweenTo to;
    Millis start{};
    Millis duration{};
    std::optional<Millis> pause;  // between the legs of an endless to-and-fro
    Timer end;
};

struct Node : std::enable_shared_from_this<Node> {
    // A layer of the frame shown: a picture, or a child. An attached child has no layer.
    struct Entry {
        const Symbol::Layer* layer = nullptr;
        std::shared_ptr<Node> child;
    };
    struct Step {
        Millis start{};
        Millis duration{};
        Timer end;
    };

    Node(World& world, const Symbol& symbol, Node* parent);

    World& world;
    const Symbol& symbol;
    Node* parent;
    bool alive = true;
    bool started = false;

    int frame = 1;
    int entryCount = 0;
    bool playing = false;
    std::optional<Step> step;
    std::vector<Entry> entries;
    std::multimap<int, Handler> scripts;
    std::map<std::string, std::function<void(Clip)>, std::less<>> classes;

    Pose pose;
    double rotation = 0;
    bool visible;
    std::optional<Glow> glow;
    std::optional<Tween> tween;
    std::string text;
    Stroke line;
    std::map<ClipEvent, Handler> handlers;
    std::vector<std::shared_ptr<void>> owned;  // see Clip::keep

    std::string_view name() const { return symbol.name.empty() ? symbol.className : symbol.name; }
    Clip handle() { return Clip(weak_from_this()); }
    void fault(const std::string& what) const;

    // timeline.cpp
    Node* child(std::string_view name) const;
    int frameOf(std::string_view label) const;  // 0, and a fault, if there is no such label
    void show(int frame);                       // creates and removes children, and runs no script
    void enter(int frame);
    void start();
    void halt();
    void remove();

    // motion.cpp
    void updateTween();
    Key keyNow() const;
    Matrix matrix() const;  // to the parent's units
    Matrix matrixToScreen() const;

    // picking.cpp
    bool armed() const { return handlers.count(ClipEvent::press) > 0 || handlers.count(ClipEvent::click) > 0; }
    Rect bounds(const Matrix& toScreen) const;
    Node* pick(Point inParent);

    // painting.cpp
    std::vector<Art> glyphs() const;  // of its text, set in a line
    void paint(DisplayList& list) const;

private:
    void startChildren();
    void runScripts();
};

struct World {
    struct Listener {
        StageEvent event;
        std::weak_ptr<Node> owner;
        Handler handler;
    };

    const Library& library;
    std::function<void(const std::string&)> onFault;
    std::shared_ptr<Node> root{};
    Rect screen = stageRect;

    Millis now{};
    std::int64_t lastFrame = 0;                    // the number of the last tick of the timeline
    std::vector<std::shared_ptr<Alarm>> alarms{};  // in order of creation, which breaks ties
    std::vector<std::weak_ptr<Node>> moving{};     // whatever plays, steps or tweens
    std::vector<Listener> listeners{};
    // What removed clips kept, until no handler runs: a handler may remove its own clip.
    std::vector<std::shared_ptr<void>> retired{};
    int calls = 0;  // calls from the front end under way, one inside another when a handler calls the stage

    Point pointer{};
    bool pressed = false;
    std::weak_ptr<Node> pressTarget{};
    std::weak_ptr<Node> hovered{};
    std::weak_ptr<Node> dragged{};

    Timer schedule(Node& owner, Millis delay, Millis period, Handler handler);
    void watch(Node& node);
    void updateDrag() const;
};

// The node, unless it is gone.
inline std::shared_ptr<Node> living(const std::weak_ptr<Node>& weak) {
    auto node = weak.lock();
    return node && node->alive ? node : nullptr;
}

}  // namespace mossgate
