#pragma once

#include "platform/desktop/canvas.h"
#include "platform/desktop/file_storage.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/stage/stage.h"

namespace mossgate {

// The front end on SDL2: one window, the mouse or the first finger, and the real clock.
class Desktop : private Application {
public:
    struct Options {
        bool windowed = false;
        bool verbose = false;  // prints the game's log, and a line for each frame drawn
    };

    // SDL's video, for as long as this lives. Throws if there is no display.
    struct Video {
        Video();
        ~Video();
    };

    Desktop(const ContentFiles& content, const std::filesystem::path& musicFile, Options options);

    Services services() { return {storage_, sound_, *this}; }

    // Until the game exits or the window is closed.
    void run(Stage& stage);

    // Draws the stage, unless the window shows that picture already.
    void present(const Stage& stage);
    int framesDrawn() const { return framesDrawn_; }

private:
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void exit() override { running_ = false; }
    Point screenSize() const override { return screenSize_; }
    std::string architecture() const override;
    Progress progress() const override { return {}; }
    double random() override { return uniformShare(random_); }
    void log(std::string_view line) override;
    void openWebLink(const std::string& url) override { SDL_OpenURL(url.c_str()); }

    void handle(const SDL_Event& event, Stage& stage);
    void handleWindow(const SDL_WindowEvent& event, Stage& stage);
    Point onScreen(int x, int y) const;

    Options options_;
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    Canvas canvas_;
    FileStorage storage_;
    MixerSound sound_;
    Point screenSize_;
    std::mt19937 random_{std::random_device()()};
    int framesDrawn_ = 0;
    bool running_ = true;
};

}  // namespace mossgate
