// The game in a browser. There is no main(): the page owns the loop, and begins in platform/web/page/main.js.
// Nothing here catches: an exception reaches the page, which tells the player.

#include <emscripten/bind.h>

#include "app/game.h"
#include "platform/web/browser.h"
#include "platform/web/stage_view.h"

namespace mossgate {
namespace {

using emscripten::val;

class WebGame {
public:
    explicit WebGame(const val& page) : browser_(page) {}

    // The shell's bundle must come before start(), and the rooms' before the preloader ends.
    void addBundle(const std::string& name, const std::string& manifest) {
        library_.add(name, manifest);
        if (game_) game_->checkNewRooms();
    }

    StageView start() {
        game_.emplace(library_, browser_.services()).checkNewRooms();
        return {game_->stage(), library_};
    }

private:
    Library library_;
    Browser browser_;
    std::optional<Game> game_;
};

val bundleNamesAsArray() {
    return val::array(bundleNames());
}

}  // namespace

EMSCRIPTEN_BINDINGS(game) {
    emscripten::function("bundleNames", &bundleNamesAsArray);
    emscripten::class_<WebGame>("Game")
        .constructor<const val&>()
        .function("addBundle", &WebGame::addBundle)
        .function("start", &WebGame::start);
}

}  // namespace mossgate
