// Replays the whole game through the desktop's window, and prints each figure beside its floor from the same run.
// Where there is no display, it makes a virtual one.

#include <sys/wait.h>
#include <unistd.h>
#include <webp/decode.h>

#include <cstdio>
#include <ctime>

#include "platform/desktop/desktop.h"
#include "tools/playtest/script.h"

namespace mossgate {
namespace {

using Samples = std::vector<double>;  // milliseconds

template <class Work>
double timeOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    // The nearest rank: for 101 samples and a share of 0.5, ceil(50.5) - 1 gives index 50, the
    // middle one. Without samples the index wraps round to a huge number, and `at` throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

// A line of /proc/self/status, in MiB: VmRSS is the memory in use, and VmHWM its peak.
double memory(const std::string& name) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == name + ":") status >> kibibytes;
    }
    return kibibytes / 1024;
}

// The picture at the bottom of the first room's main view. The slowest changes of scene are those to a main view, so
// this is the work that the 99th percentile cannot avoid.
std::vector<unsigned char> mainViewPicture() {
    const ContentFiles content(findContentFolder(), {"room1"});
    const Stage stage(content.library(), "level1", [](const std::string&) {});
    stage.root().goTo("pg1");
    return content.webp(std::get<Sprite>(stage.draw().at(0)).picture);
}

// This travels through a pipe as raw bytes, so its members must hold their values themselves. A
// std::string here would arrive as a pointer into the other process.
struct Floors {
    char display[64]{};
    double decode = 0;
    double present = 0;
    double memory = 0;
};

// A bare SDL window that shows one picture, with none of the game's drawing code.
Floors measureFloors() {
    const std::vector<unsigned char> webp = mainViewPicture();
    const Desktop::Video video;
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        created(SDL_CreateWindow("floor", 0, 0, display.w, display.h, SDL_WINDOW_FULLSCREEN_DESKTOP), "a window"));
    // SDL owns this surface and frees it with the window, so it is not wrapped in an owner.
    SDL_Surface* screen = created(SDL_GetWindowSurface(window.get()), "the window's picture");
    int width = 0;
    int height = 0;
    WebPGetInfo(webp.data(), webp.size(), &width, &height);
    // `SDL_SoftStretchLinear` works only between surfaces of the same format, so the picture takes
    // over the screen's.
    const SdlSurface picture(
        created(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, screen->format->format), "a surface"));

    Samples decoding;
    Samples presenting;
    for (int round = 0; round < 101; ++round) {
        decoding.push_back(timeOf([&] {
            WebPDecodeBGRAInto(webp.data(), webp.size(), static_cast<std::uint8_t*>(picture->pixels),
                               picture->pitch * height, picture->pitch);
        }));
        presenting.push_back(timeOf([&] {
            SDL_SoftStretchLinear(picture.get(), nullptr, screen, nullptr);
            SDL_UpdateWindowSurface(window.get());
        }));
    }
    // The median keeps a few slow rounds, such as the first, from raising the floor. The peak is
    // read while the window and the picture still exist, though the kernel would remember it
    // anyway.
    Floors floors{
        .decode = percentile(decoding, 0.5), .present = percentile(presenting, 0.5), .memory = memory("VmHWM")};
    std::snprintf(floors.display, sizeof floors.display, "%d x %d, %s", display.w, display.h,
                  SDL_GetCurrentVideoDriver());
    return floors;
}

// In a process of its own, so that the floor's memory and the game's do not mix.
Floors measureFloorsApart() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    Floors floors;
    if (fork() == 0) {
        floors = measureFloors();
        // The child must end here, or it would return into the caller and run the rest of the
        // bench as well. If `measureFloors` throws, the exception leaves through `main`, which
        // prints it in the child, and nothing is written.
        std::_Exit(write(ends[1], &floors, sizeof floors) == sizeof floors ? 0 : 1);
    }
    // The parent has to give up its own writing end. As long as it stayed open, the read below
    // would wait forever for a child that died without writing.
    close(ends[1]);
    const bool measured = read(ends[0], &floors, sizeof floors) == sizeof floors;
    close(ends[0]);
    wait(nullptr);
    if (!measured) throw std::runtime_error("the floors could not be measured");
    return floors;
}

std::vector<std::string> inputOfWholeGame() {
    std::vector<std::string> input;
    Player player({});
    // This first run has no window and only collects the input lines. `replay` later feeds them to
    // a new player, and splits the waits among them into frames.
    player.onInput = [&](const std::string& line) { input.push_back(line); };
    for (const ScriptLine& line : readScript(MOSSGATE_WALKTHROUGHS "/game.play")) runCommand(player, line.text);
    return input;
}

struct Latencies {
    Samples sceneChanges;
    Samples others;
};

// Times each input and each frame, from its cause to its picture. `period` is that of the display.
Latencies replay(Desktop& desktop, const std::vector<std::string>& input, Millis period) {
    Latencies latencies;
    Player player({});
    const auto measure = [&](const auto& cause) {
        // The screen and the scene together decide the kind of sample: if either differs after the
        // input, the time counts as a change of scene.
        const auto view = [&] { return std::pair(player.screen(), player.scene()); };
        const auto viewBefore = view();
        const int framesBefore = desktop.framesDrawn();
        const double time = timeOf([&] {
            cause();
            desktop.present(player.stage());
        });
        // An input that draws nothing is no sample. Counting its tiny time would pull the
        // percentiles down and hide slow frames.
        if (desktop.framesDrawn() == framesBefore) return;
        (view() == viewBefore ? latencies.others : latencies.sceneChanges).push_back(time);
        // Outside the timed part, so that handling the window's events is not charged to the game.
        SDL_PumpEvents();
    };
    for (const std::string& line : input) {
        if (!line.starts_with("wait ")) {
            measure([&] { runCommand(player, line); });
            continue;
        }
        // The steps add up to exactly the time asked for: 40 ms at a period of 16 become 16, 16
        // and 8. When the period divides the wait, a last step of 0 ms follows, and `wait 0` still
        // makes one step.
        for (Millis left(std::stoi(line.substr(5))); left >= 0ms; left -= period) {
            measure([&] { player.wait(std::min(left, period)); });
        }
    }
    return latencies;
}

struct Rest {
    int frames = 0;
    double percentOfCore = 0;
};

// The real loop on the real clock, with the music playing.
Rest measureRest(Desktop& desktop) {
    constexpr Millis settling = 2s;
    constexpr Millis span = 20s;
    Game game(gameContent().library(), desktop.services());
    game.root().startAtLevel(1);
    Rest rest;
    game.stage().root().after(settling, [&] {
        // The inner timer is set when the outer one fires, so `frames` and `start` are captured
        // after the settling time and not at the start of the game.
        game.stage().root().after(span, [&, frames = desktop.framesDrawn(), start = std::clock()] {
            // `std::clock` counts the processor time of the whole process, not the time that
            // passes. Over a span of 20 s, 0.1 s of it makes 0.5 percent.
            const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            rest = {desktop.framesDrawn() - frames, 100 * seconds / std::chrono::duration<double>(span).count()};
            desktop.services().application.exit();
        });
    });
    // This has to return before `rest` is read: the timers run inside it, and the inner one fills
    // `rest` by reference and then ends the loop.
    desktop.run(game.stage());
    return rest;
}

double contentMegabytes() {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(findContentFolder())) bytes += file.file_size();
    return static_cast<double>(bytes) / 1e6;
}

void row(const char* figure, const char* unit, double measured, double floor, double target) {
    // A figure equal to its target holds, without which a target of 0 could not be met. A miss is
    // only printed and does not change the exit status.
    std::printf("%-44s %9.2f %9.2f %9.2f  %-4s %s\n", figure, measured, floor, target, unit,
                measured <= target ? "holds" : "MISSED");
}

void bench(bool quick) {
    // Without a sound card, SDL's stand-in still has the game decode its music.
    if (!std::filesystem::exists("/dev/snd")) setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    // The floors come first because a forked child starts with the memory that its parent holds.
    // After a game had been loaded, its memory would count towards the floor.
    const Floors floors = measureFloorsApart();
    const std::vector<std::string> input = inputOfWholeGame();
    Desktop desktop(gameContent(), findContentFolder() / "bgSound.ogg", {});

    const Latencies latencies = replay(desktop, input, quick ? 250ms : 16ms);
    // VmHWM never falls, so it has to be read between the first game and the others. The loop
    // starts at 2 because the replay above was game one.
    const double peakOfOne = memory("VmHWM");
    for (int game = 2; game <= 10 && !quick; ++game) replay(desktop, input, 1s);
    const double peakOfTen = memory("VmHWM");
    const Rest rest = measureRest(desktop);

    std::printf("%s; %zu changes of scene and %zu other frames\n\n", floors.display, latencies.sceneChanges.size(),
                latencies.others.size());
    std::printf("%-44s %9s %9s %9s\n", "", "measured", "floor", "target");
    const double scene = floors.decode + floors.present;
    row("change of scene, 99th percentile", "ms", percentile(latencies.sceneChanges, 0.99), scene, 1.5 * scene);
    row("any other tap or frame, 99th percentile", "ms", percentile(latencies.others, 0.99), floors.present,
        3 * floors.present);
    row("peak memory over one game", "MiB", peakOfOne, floors.memory, floors.memory + 45);
    // A quick run plays no further games, so the two peaks would say nothing about growth from
    // game to game.
    if (!quick) row("peak memory over ten games", "MiB", peakOfTen, peakOfOne, peakOfOne + 1);
    row("at rest in a room: frames drawn", "", rest.frames, 0, 0);
    row("at rest in a room: share of a core", "%", rest.percentOfCore, 0, 0.5);
    row("baked content", "MB", contentMegabytes(), 0, 20);
}

}  // namespace
}  // namespace mossgate

int main(int argc, char** argv) try {
    const bool quick = argc == 2 && argv[1] == std::string_view("--quick");
    if (argc > 1 && !quick)
        throw std::runtime_error("the only option is --quick: one game, and few frames of each animation");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // On success this replaces the process and runs the same program again under a virtual
        // display, where DISPLAY is set and this branch is passed over. Without an option,
        // `argv[1]` is null and simply ends the list early. The throw below is reached only if
        // `xvfb-run` could not be started.
        execlp("xvfb-run", "xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1080x24", argv[0], argv[1],
               nullptr);
        throw std::runtime_error("there is no display, and no xvfb-run to make one");
    }
    mossgate::bench(quick);
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
