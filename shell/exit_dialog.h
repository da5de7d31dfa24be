#pragma once

#include "platform/stage/clip.h"
#include "shell/music.h"

namespace mossgate {

// Asks whether to leave the game. The screen beneath goes on running.
class ExitDialog {
public:
    ExitDialog(Clip dialog, Music& music, Application& application)
        : dialog_(std::move(dialog)), music_(music), application_(application) {}

    void open() const;

private:
    void yesFunclose1() const;
    void noFunclose1() const;

    Clip dialog_;
    Music& music_;
    Application& application_;
};

}  // namespace mossgate
