#include "tools/soak/rough_player.h"

#include <sstream>

#include "tools/playtest/moves.h"
#include "tools/soak/watchdog.h"

namespace mossgate {
namespace {

constexpr int mostBursts = 12;
// Faults lurk where something is under way, so that is where most bursts begin.
constexpr double burstChanceInMotion = 0.05;
constexpr double burstChanceAtRest = 0.004;
// A pass through the walkthrough finishes an undisturbed room, and each burst may cost another.
constexpr int mostPasses = mostBursts + 4;

// The commands from one `go` or `examine` to the next, which work from wherever the player is.
using Errand = std::vector<std::string>;

std::vector<Errand> errandsOf(const std::vector<ScriptLine>& walkthrough) {
    std::vector<Errand> errands(1);
    for (const ScriptLine& line : walkthrough) {
        std::istringstream words(line.text.substr(0, line.text.find('#')));
        std::string command;
        words >> command;
        if (command == "expect" || command == "until" || command == "shot") continue;
        if (command == "go" || command == "examine") errands.emplace_back();
        if (command != "go" && command != "touch") {
            errands.back().push_back(line.text);
            continue;
        }
        // One by one, since some of the things may have been taken already.
        if (std::string view; command == "go" && words >> view) errands.back().push_back("go " + view);
        for (std::string path; words >> path;) errands.back().push_back("touch " + path);
    }
    return errands;
}

class RoughPlayer {
public:
    RoughPlayer(int level, std::uint32_t seed, RoughGame& game)
        : level_(level), random_(seed), game_(game), player_({.level = level, .seed = seed, .storage = &storage_}) {
        player_.onInput = [this](const std::string& line) { afterInput(line); };
    }

    void finish(const std::vector<Errand>& errands) {
        for (int pass = 0; pass < mostPasses; ++pass) {
            for (const Errand& errand : errands) {
                while (!finished() && !run(errand)) burst();
            }
            recover();
            if (finished()) return;
        }
        throw Violation("the room cannot be finished: " + runCommand(player_, "look").substr(0, 900));
    }

private:
    struct Distracted {};

    static MemoryStorage openStorage() {
        MemoryStorage storage;
        storage.write("Mossgate", allLevelsOpen);
        return storage;
    }

    bool finished() { return player_.game().root().progress().gameScore(level_) > 0; }
    bool chance(double share) { return uniformShare(random_) < share; }
    int upTo(std::size_t count) { return static_cast<int>(random_() % count); }
    Point anywhere() { return {1.0 * upTo(1280), 1.0 * upTo(810)}; }

    void afterInput(const std::string& line) {
        game_.input.push_back(line);
        watchdog_.checkAfterInput();
        if (level_ == 2) watchLamps();
        if (!onErrand_ || game_.bursts == mostBursts || line.starts_with("wait")) return;
        if (chance(player_.stage().settled() ? burstChanceAtRest : burstChanceInMotion)) throw Distracted();
    }

    // False if the player was distracted on the way.
    bool run(const Errand& errand) {
        recover();
        onErrand_ = true;
        try {
            for (const std::string& command : errand) attempt(command);
        } catch (Distracted) {
            onErrand_ = false;
            return false;
        }
        onErrand_ = false;
        return true;
    }

    void attempt(const std::string& command) {
        try {
            runCommand(player_, command.starts_with("dial puzzlea4") ? "dial puzzlea4.eg" + lampCode_ : command);
        } catch (const PlayError&) {
            // It has been done already, or cannot be done yet.
        }
    }

    // The one lock whose code no walkthrough knows: it is the order in which the lamps were lit.
    void watchLamps() {
        const std::vector<std::string> flags =
            player_.room() ? player_.room()->flagNames() : std::vector<std::string>();
        if (flags.empty()) lampCode_.clear();
        for (const auto& [lit, digit] : {std::pair{"a27", " 2"}, {"a28", " 1"}, {"a29", " 4"}, {"a30", " 3"}}) {
            if (std::ranges::count(flags, lit) > 0 && lampCode_.find(digit) == std::string::npos) lampCode_ += digit;
        }
    }

    void burst() {
        ++game_.bursts;
        for (int inputs = 1 + upTo(30); inputs > 0 && !finished(); --inputs) {
            player_.wait(Millis(chance(0.5) ? upTo(401) : upTo(60)));
            doSomething();
        }
    }

    void doSomething() {
        const int roll = upTo(100);
        if (roll < 40) return tapLive("");
        if (roll < 55) return tapLive("back");
        if (roll < 70) return tapLive("obj");
        if (roll < 75) return tapLive("close");
        if (roll < 80) return tapLive("_inv");
        if (roll < 88) return player_.tap(anywhere());
        if (roll < 91) return player_.press(anywhere());
        if (roll < 94) return player_.move(anywhere());
        if (roll < 96) return player_.release(anywhere());
        if (roll < 97) return tapLive("options");
        player_.send(roll == 97 ? StageEvent::backKey : roll == 98 ? StageEvent::deactivate : StageEvent::activate);
    }

    // Taps, or begins to drag, some live control whose path contains this text.
    void tapLive(std::string_view text) {
        std::vector<Player::Sighting> controls = player_.visibleClips();
        const bool mayLeave = chance(0.03);
        std::erase_if(controls, [&](const Player::Sighting& s) {
            const bool leaves =
                s.path.ends_with("menuBtn") || s.path.ends_with("levelSelectBtn") || s.path == "options";
            // Yes would end the program, and another level is another game.
            if (s.path.ends_with("yes_btn") || s.clip.name().starts_with("levl")) return true;
            return !s.clip.armed() || s.path.find(text) == std::string::npos || (leaves && !mayLeave && text.empty());
        });
        while (!controls.empty()) {
            const auto control = controls.begin() + upTo(controls.size());
            if (const auto at = player_.reach(control->clip))
                return chance(0.9) ? player_.tap(*at) : player_.press(*at);
            controls.erase(control);
        }
    }

    // Lifts the finger, puts the shell's dialogs away, and goes back into the room if it has been left.
    void recover() {
        player_.release({0, 0});
        player_.send(StageEvent::activate);
        moves::settle(player_);
        for (const char* way : {"gamesClose_mc.no_btn", "optionsPanel.closeOp", "gamesPanel_mc.close_mc", "play_btn"}) {
            if (player_.live(player_.find(way))) moves::touch(player_, way);
        }
        if (finished()) return;
        if (player_.screen() == "levelpage") enterLevel();
        if (!player_.room()) throw Violation("nothing leads back into the room");
        // A stray tap on the level-select page may have opened another room.
        if (player_.room()->clip().className() != numbered("level", level_)) {
            moves::closePanel(player_);
            runCommand(player_, "touch options optionsPanel.levelSelectBtn");
            enterLevel();
        }
        watchdog_.checkAtRest();
    }

    void enterLevel() {
        const std::string button = numbered("coml.comlevel.levl", level_);
        for (int turns = 0; turns < 2 && !player_.live(player_.find(button)); ++turns) {
            const bool toTheLeft = player_.find(button).bounds().centre().x < stageRect.centre().x;
            moves::touch(player_, toTheLeft ? "nextlevel" : "prevlevel");
        }
        moves::touch(player_, button);
    }

    int level_;
    std::mt19937 random_;
    RoughGame& game_;
    MemoryStorage storage_ = openStorage();
    Player player_;
    Watchdog watchdog_{player_};
    bool onErrand_ = false;
    std::string lampCode_;
};

}  // namespace

RoughGame playRoughly(int level, const std::vector<ScriptLine>& walkthrough, std::uint32_t seed) {
    RoughGame game;
    try {
        RoughPlayer(level, seed, game).finish(errandsOf(walkthrough));
    } catch (const std::exception& error) {
        game.failure = error.what();
    }
    return game;
}

}  // namespace mossgate
