#pragma once

#include "rooms/core/room.h"

namespace mossgate {

inline constexpr std::string_view mainView = "bg1";

struct Scene {
    std::string_view label;
    Steps script{};                      // at each entry: arms what it offers, and restores it from the flags
    std::string_view parent = mainView;  // where Back leads
};

// The way between the scenes of a room with one main view.
class Navigation {
public:
    struct Values {
        // Where the main view's hot spots hit1, hit2 ... lead.
        std::vector<std::string_view> bg1array;
        // Every scene, the main view too.
        std::vector<Scene> scenes;
    };

    Navigation(Room& room, Values values);
    // The room's scripts point at it.
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

private:
    void enter(const Scene& scene);
    void hitfun(int hotSpot) const;
    void backfun() const;
    void currentbg(std::string_view label) const;

    Room& room_;
    Values values_;
    // Each close-up names its parent as it is entered, so the top of a back stack is all that is ever needed of it.
    std::string_view backTarget_ = mainView;
};

// Arms a button that leads to a nested close-up, on a click.
Step link(std::string path, std::string scene);
// The way to a lock's close-up, which closes for good once the lock is solved.
Step linkUntil(Flag solved, const std::string& path, std::string scene);

}  // namespace mossgate
