#pragma once

#include "rooms/core/room.h"
#include "tests/support/play.h"

namespace mossgate {

// A player who starts in that level's room.
template <int Level>
class RoomTest : public testing::Test {
protected:
    void run(std::string_view commands) { play(player, commands); }
    // Plays the walkthrough up to that line, and forgets the calls made on the way.
    void playUpTo(std::string_view line) {
        playWalkthrough(player, numbered("room", Level), line);
        run("look");
    }
    // Stands for a delayed jump, which may take the player from any scene at any moment.
    void jumpTo(std::string_view scene) { dynamic_cast<Room&>(*player.room()).goTo(scene); }

    Player player{{.level = Level}};
};

}  // namespace mossgate
