#pragma once

#include "rooms/core/script.h"

namespace mossgate {

// Children named by a prefix and a number.
struct Parts {
    Parts(std::string_view itsPrefix, int count);  // numbered from 1
    Parts(std::string_view itsPrefix, std::vector<int> itsNumbers)
        : prefix(itsPrefix), numbers(std::move(itsNumbers)) {}

    std::vector<Clip> of(const Clip& parent) const;

    std::string_view prefix;
    std::vector<int> numbers;
};

// A lock whose parts each go one frame on when pressed. It is tested only at a press, and keeps no state but its
// parts' frames: so it resets when its scene is left, and the right code does nothing until the gate holds.
struct DialLock {
    struct Timing {
        std::optional<Millis> arming = 100ms;  // after its creation; none for at once
        Millis effect = 300ms;                 // after the press that solves it
    };

    Parts parts;
    int frames = 0;  // of each part
    int wrapTo = 1;  // after the last frame
    std::vector<int> target{};
    // In place of a fixed target: given the frames that the parts show.
    std::function<bool(const Cue&, const std::vector<int>&)> matches{};
    Condition gate{};
    Condition solved = never();  // a solved lock is not armed
    Timing timing{};
    bool disarms = true;  // when it is solved
    Steps atOnce{};
    Steps effect{};  // also if the scene has been left meanwhile

    void operator()(const Cue& cue) const;
};

}  // namespace mossgate
