#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/stage/geometry.h"

// What the game asks of the device. Each front end has its own implementation.
namespace mossgate {

// Named texts that survive a restart. Store gives them a form. Each implementation tells every failure, and every
// text set aside or left alone, in one line on the standard error or what stands for it there, with the place and the
// reason. The player sees nothing of it in the game.
class Storage {
public:
    struct Found {
        enum class Kind {
            nothing,     // there is no such text
            text,        // here it is
            damaged,     // it is there, and cannot be one of the game's: see `why`
            unreadable,  // it is there, but could not be read, so it must be left as it is: see `why`
        };
        Kind kind = Kind::nothing;
        std::string text;
        std::string why;
        // False where another copy kept the guard too long: the text may be used, but nothing may be set aside, and
        // what `change` gives is not written.
        bool guarded = true;
    };
    // What is there now. Gives the text a new form, or nothing to write nothing.
    using Change = std::function<std::optional<std::string>(const Found& found)>;

    virtual ~Storage() = default;

    virtual Found read(const std::string& name) = 0;
    // All or nothing: a failure leaves the old text.
    virtual bool write(const std::string& name, const std::string& text) = 0;
    // Keeps a text that makes no sense, for the reason given, under another name, so that the next write does not
    // destroy it. False if it could not be moved, and is still where it was: then nothing may be written over it.
    virtual bool setAside(const std::string& name, const std::string& why) = 0;
    // Reads the text, changes it and writes it back, while no other copy of the game on the device does the same.
    // Calls `change` once, always. True if a text was written.
    virtual bool update(const std::string& name, const Change& change);
};

class Sound {
public:
    virtual ~Sound() = default;

    // Starts the track from its beginning, looping.
    virtual void playMusic() = 0;
    virtual void stopAll() = 0;
};

class Application {
public:
    struct Progress {
        std::uint64_t loadedBytes = 1;
        std::uint64_t totalBytes = 1;
    };

    virtual ~Application() = default;

    // Opens the link in the system's browser, if it is a web link. A failure is silent.
    void openLink(const std::string& url);

    virtual void keepAwake() = 0;
    virtual void exit() = 0;
    virtual Point screenSize() const = 0;
    virtual std::string architecture() const = 0;  // "ARM", "x86" ...
    virtual Progress progress() const = 0;         // of the content's loading
    virtual double random() = 0;                   // uniform in [0, 1)
    virtual void log(std::string_view line) = 0;   // for developers; the player never sees it

private:
    virtual void openWebLink(const std::string& url) = 0;
};

// The text as one line of plain text, for a told line that holds names from outside: a control character, a backslash
// and a byte that is not UTF-8 come out as an escape, such as \n, \\ or \x1b.
std::string oneLine(std::string_view text);

// Uniform in [0, 1). Unlike the standard's distributions, it gives the same numbers with every C++ library.
inline double uniformShare(std::mt19937& generator) {
    return static_cast<double>(generator()) / 4294967296.0;
}

struct Services {
    Storage& storage;
    Sound& sound;
    Application& application;
};

}  // namespace mossgate
