#pragma once

#include "shell/music.h"
#include "shell/promotion.h"
#include "shell/room_screen.h"

namespace mossgate {

// The options button of a room, and the panel that it opens. An open panel stops the level's timer and the room's
// input; the room's own delays and tweens run on.
class OptionsPanel {
public:
    OptionsPanel(Clip root, RoomScreen& room, Music& music, Promotion& promotion, Application& application,
                 const Settings& settings);

    void armButton() const;

private:
    void optionsFunc() const;
    void closeOptionsPanel() const;
    void menuFunc() const;
    void optionsLevSel() const;
    void walkFun() const;
    void muteFunc() const;
    void showSoundState() const;
    Clip panel() const { return root_["optionsPanel"]; }

    Clip root_;
    RoomScreen& room_;
    Music& music_;
    Promotion& promotion_;
    Application& application_;
    const Settings& settings_;
};

}  // namespace mossgate
