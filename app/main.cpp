/*
 * Reads the options, finds and checks the baked content, then opens a window and runs the game in
 * it until the loop ends. The content is built before the desktop and the game, which refer to it,
 * and so is destroyed after them. A failure thrown on the way ends as one line on stderr and exit
 * status 1; an unknown option gives 2.
 */
#include <cstdio>

#include "app/game.h"
#include "platform/desktop/desktop.h"

namespace {

constexpr const char* help = R"(Mossgate, a room-escape game.

usage: mossgate [--windowed] [--verbose]

  --windowed  play in a window instead of on the whole screen
  --verbose   print the game's log, and a line for each frame drawn
  --help      print this
  --version   print the version

Escape asks whether to leave the game.
)";

}  // namespace

int main(int argc, char** argv) try {
    using namespace mossgate;
    Desktop::Options options;
    for (const std::string_view argument : std::span(argv, argc).subspan(1)) {
        if (argument == "--windowed") {
            options.windowed = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--help" || argument == "--version") {
            std::fputs(argument == "--help" ? help : "Mossgate " MOSSGATE_VERSION "\n", stdout);
            return 0;
        } else {
            std::fprintf(stderr, "mossgate: unknown option %s: try --help\n", argument.data());
            return 2;
        }
    }

    const std::filesystem::path folder = findContentFolder();
    const ContentFiles content(folder, bundleNames());
    const std::filesystem::path music = folder / "bgSound.ogg";
    // The stream that comes back is dropped: only the check of length and checksum counts here.
    openContent(music);  // before the window opens
    Desktop desktop(content, music, options);
    Game game(content.library(), desktop.services());
    game.checkNewRooms();
    desktop.run(game.stage());
} catch (const mossgate::ContentError& error) {
    std::fprintf(stderr, "mossgate: %s: build or install the game again\n", error.what());
    return 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "mossgate: %s\n", error.what());
    return 1;
}
