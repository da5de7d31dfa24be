#pragma once

#include <set>

#include "app/game.h"
#include "platform/desktop/canvas.h"
#include "tools/playtest/headless.h"

namespace mossgate {

// Something that a player was to do could not be done, or did not turn out as expected.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The game's own content, loaded once.
const ContentFiles& gameContent();

// The whole game with no window and a virtual clock, and one finger on it. Nothing here sets the game's state.
class Player {
public:
    struct Options {
        int level = 0;  // start in this room, ready to play; 0 for the preloader
        std::uint32_t seed = 1;
        Storage* storage = nullptr;  // a throwaway one by default
        const ContentFiles* content = nullptr;
        Settings settings = buildSettings();
        RoomRegistry rooms = allRooms();
    };

    explicit Player(Options options);

    // ---- Input, in stage units

    void press(Point at);
    void move(Point at);
    void release(Point at);
    void tap(Point at);
    void wait(Millis time);
    void send(StageEvent event);

    // Is told of each input as a line of script, after the game has had it.
    std::function<void(const std::string&)> onInput;

    // ---- Watching. A path starts at the room for a room's clips, otherwise at the root.

    Stage& stage() { return game_.stage(); }
    Game& game() { return game_; }
    HeadlessDevice& device() { return device_; }
    RoomObject* room();  // null outside a room
    std::string_view screen() { return stage().root().label(); }
    std::string_view scene();
    std::vector<int> held();
    Clip find(std::string_view path);
    std::size_t scenesSeen() const { return scenesSeen_.size(); }

    struct Sighting {
        std::string path;
        Clip clip;
    };
    // The visible named clips on the stage, bottom first.
    std::vector<Sighting> visibleClips();
    // A point where a press goes to this clip, if there is one.
    std::optional<Point> reach(const Clip& clip);
    bool live(const Clip& clip) { return clip.armed() && reach(clip); }

    void shot(const std::filesystem::path& file);

private:
    void finishInput(const std::string& line);

    MemoryStorage throwaway_;
    HeadlessDevice device_;
    const ContentFiles& content_;
    Game game_;
    std::optional<OffscreenCanvas> canvas_;
    std::set<std::string, std::less<>> scenesSeen_;
};

}  // namespace mossgate
