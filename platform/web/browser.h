#pragma once

#include <emscripten/val.h>

#include "platform/services/services.h"

namespace mossgate {

// The device's services in a browser. Each call goes to the page's object of the same name: see page/main.js.
class Browser : private Storage, private Sound, private Application {
public:
    explicit Browser(const emscripten::val& page);

    Services services() { return {*this, *this, *this}; }

private:
    Found read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool setAside(const std::string& name, const std::string& why) override;

    void playMusic() override;
    void stopAll() override;

    void keepAwake() override;
    void exit() override;
    // The game scales itself only once, but a phone is turned at any time. So the page does all the stretching.
    Point screenSize() const override { return {stageRect.width, stageRect.height}; }
    std::string architecture() const override;
    Progress progress() const override;
    double random() override { return uniformShare(random_); }
    void log(std::string_view line) override;
    void openWebLink(const std::string& url) override;

    emscripten::val storage_;
    emscripten::val sound_;
    emscripten::val application_;
    std::mt19937 random_;
};

}  // namespace mossgate
