#pragma once

#include "tools/playtest/player.h"

namespace mossgate {

// A rule of the game that must hold whatever the player does has been broken.
struct Violation : std::logic_error {
    using std::logic_error::logic_error;
};

// Watches a game from outside. Each check throws a Violation.
class Watchdog {
public:
    explicit Watchdog(Player& player) : player_(player) {}

    // Icons and slots agree, and at most one level timer and one copy of the music run.
    void checkAfterInput();
    // Something on the screen leads on, and no held item has vanished.
    void checkAtRest();

private:
    void checkInventory();
    void checkTimers();

    Player& player_;
    std::int64_t seconds_ = 0;            // of all levels, when last checked
    Millis checkedAt_{};                  // when that was
    Millis lastTickNotBefore_ = -1000ms;  // the earliest that the last of those seconds can have been counted
};

}  // namespace mossgate
