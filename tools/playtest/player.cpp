/*
 * Runs the game without a window and gives it one input at a time. An input goes to the stage
 * first and then through finishInput(), which notes the scene, passes the line to onInput and
 * throws if the game has met a fault. Looking works through clips: find() turns a path into one,
 * and reach() probes the stage for a point where a press would go to it. The clock is moved on by
 * wait().
 */
#include "tools/playtest/player.h"

#include <charconv>

namespace mossgate {
namespace {

// Long enough for the room host's delay and for every room's start.
constexpr Millis roomStartTime = 100ms;

// The shortest text that reads back as the same number, so that a recorded game replays exactly.
std::string asText(double number) {
    // The shortest form of a double has at most 24 characters, so to_chars cannot run out of room.
    // It writes no closing zero, hence the pair of pointers.
    char text[32];
    return {text, std::to_chars(text, std::end(text), number).ptr};
}

std::string lineOf(const char* command, Point at) {
    return std::string(command) + " " + asText(at.x) + " " + asText(at.y);
}

// A hidden clip hides its whole branch, but one that lies off the stage is only left out itself,
// since its children may still reach in. Paths begin afresh below the room, which matches how
// find() reads them.
void collect(const Clip& parent, const std::string& prefix, const Clip& room, std::vector<Player::Sighting>& seen) {
    for (const Clip& clip : parent.children()) {
        if (!clip.visible()) continue;
        const std::string path = prefix + std::string(clip.name());
        if (clip != room && clip.bounds().overlaps(stageRect)) seen.push_back({path, clip});
        collect(clip, clip == room ? "" : path + ".", room, seen);
    }
}

// As Clip::find, but a clip that has a name answers to its class too.
Clip follow(Clip clip, std::string_view path) {
    while (clip && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('.'));
        // Takes off the step and its dot: "door.lock" loses 5 characters. The last step has no
        // dot, so min keeps the count within the text.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        Clip next = clip.find(step);
        // The class counts only if find() gave nothing, and the first child of that class wins.
        for (const Clip& child : next ? std::vector<Clip>() : clip.children()) {
            if (!next && child.className() == step) next = child;
        }
        clip = next;
    }
    return clip;
}

}  // namespace

const ContentFiles& gameContent() {
    // Loaded at the first call and kept until the program ends, as players hold references to it.
    static const ContentFiles content(findContentFolder(), bundleNames());
    return content;
}

// game_ is built from the device, the content and perhaps the throwaway storage, so the class must
// declare those before it.
Player::Player(Options options)
    : device_(options.seed),
      content_(options.content ? *options.content : gameContent()),
      game_(content_.library(), {options.storage ? *options.storage : throwaway_, device_, device_}, options.settings,
            std::move(options.rooms)) {
    if (options.level == 0) return;
    game_.root().startAtLevel(options.level);
    // onInput is still empty, so this wait does not appear in a recording.
    wait(roomStartTime);
    // Drops the calls made while the room started, so that a script sees only later ones.
    device_.calls.clear();
}

void Player::press(Point at) {
    stage().press(at);
    finishInput(lineOf("press", at));
}

void Player::move(Point at) {
    stage().move(at);
    finishInput(lineOf("move", at));
}

void Player::release(Point at) {
    stage().release(at);
    finishInput(lineOf("release", at));
}

// The release follows with no time between, and the two make one line and one look for faults.
void Player::tap(Point at) {
    stage().press(at);
    stage().release(at);
    finishInput(lineOf("tap", at));
}

void Player::wait(Millis time) {
    stage().advanceTo(stage().now() + time);
    finishInput("wait " + std::to_string(time.count()));
}

void Player::send(StageEvent event) {
    stage().send(event);
    finishInput(event == StageEvent::backKey ? "key back" : event == StageEvent::activate ? "activate" : "deactivate");
}

void Player::finishInput(const std::string& line) {
    if (!scene().empty() && !scenesSeen_.contains(scene())) scenesSeen_.emplace(scene());
    // Outside a room the count starts again from nothing.
    if (!room()) scenesSeen_.clear();
    // Told before faults are looked for, so a recording includes the input that brought one on.
    if (onInput) onInput(line);
    if (const auto faults = game_.takeFaults(); !faults.empty()) throw ContentError(faults.front());
}

// An object without a clip counts as no room, so callers can use the clip of a result that is not
// null.
RoomObject* Player::room() {
    RoomObject* last = game_.root().bgClip();
    return last && last->clip() ? last : nullptr;
}

std::string_view Player::scene() {
    return room() ? room()->clip().label() : "";
}

std::vector<int> Player::held() {
    return room() ? room()->held() : std::vector<int>();
}

Clip Player::find(std::string_view path) {
    const Clip inRoom = room() ? follow(room()->clip(), path) : Clip();
    return inRoom ? inRoom : follow(stage().root(), path);
}

std::vector<Player::Sighting> Player::visibleClips() {
    std::vector<Sighting> seen;
    collect(stage().root(), "", room() ? room()->clip() : Clip(), seen);
    return seen;
}

std::optional<Point> Player::reach(const Clip& clip) {
    const Rect box = clip.bounds().intersection(stageRect);
    if (box.empty() || !clip.visible()) return std::nullopt;
    const auto reaches = [&](Point at) { return stage().clipAt(at) == clip; };
    // A finger is not exact, so a point is better if its neighbours reach the clip too.
    const auto safe = [&](Point at) {
        constexpr double slack = 4;
        return reaches({at.x - slack, at.y - slack}) && reaches({at.x + slack, at.y + slack}) &&
               reaches({at.x + slack, at.y - slack}) && reaches({at.x - slack, at.y + slack});
    };
    const Point centre{std::floor(box.centre().x), std::floor(box.centre().y)};
    if (reaches(centre) && safe(centre)) return centre;

    std::optional<Point> found;
    // A box of 240 by 60 is probed every 10 units across and every 8 down.
    const Point step{std::max(8.0, box.width / 24), std::max(8.0, box.height / 24)};
    for (double y = box.y + std::min(step.y, box.height) / 2; y < box.bottom(); y += step.y) {
        for (double x = box.x + std::min(step.x, box.width) / 2; x < box.right(); x += step.x) {
            const Point at{std::floor(x), std::floor(y)};
            if (!reaches(at)) continue;
            if (safe(at)) return at;
            // Kept in case no better point turns up.
            found = at;
        }
    }
    return found;
}

void Player::shot(const std::filesystem::path& file) {
    // Made at the first picture, so a run without pictures needs no canvas.
    if (!canvas_) canvas_.emplace(content_);
    canvas_->draw(stage().draw(), stage().screen());
    canvas_->savePng(file);
}

}  // namespace mossgate
