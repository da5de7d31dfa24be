#pragma once

#include "platform/stage/clip.h"

namespace mossgate {

// The clips that swallow a room's input. An open panel and a running animation each need them, and neither may take
// them away from the other: so they follow the reasons kept here, and nothing else shows or hides them.
class Covers {
public:
    struct Names {
        std::string_view scene;  // over the scene and Back: for both reasons
        std::string_view stage;  // over the inventory too: for animations, in the rooms that have it
    };

    Covers(const Clip& room, Names names);

    bool panelOpen() const { return panelOpen_; }
    void setPanelOpen(bool open);

    void holdFor(const Clip& animation);  // until it is released or gone
    void holdFor(const Timer& delay);     // while it runs
    void release(const Clip& animation);

    // Call when a reason may have lapsed by itself.
    void refresh();

private:
    Clip scene_;
    Clip stage_;
    bool panelOpen_ = false;
    std::vector<Clip> animations_;
    std::vector<Timer> delays_;
};

}  // namespace mossgate
