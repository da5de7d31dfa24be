/*
 * Stands in for the machine under the game, with nothing but memory behind it. Saved texts live in
 * a map, and requests for music, exit or a web link become lines in one list, in the order in
 * which they came. The members are open, so a tool can read or empty that list and set what the
 * game is told about screen, processor and loading.
 */
#pragma once

#include <map>
#include <random>
#include <vector>

#include "platform/services/services.h"

namespace mossgate {

struct MemoryStorage : Storage {
    std::map<std::string, std::string> texts;
    // While this is false, write() and setAside() report failure and leave the texts as they were.
    bool writable = true;

    Found read(const std::string& name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? Found{} : Found{.kind = Found::Kind::text, .text = found->second};
    }
    bool write(const std::string& name, const std::string& text) override {
        if (writable) texts[name] = text;
        return writable;
    }
    bool setAside(const std::string& name, const std::string&) override {
        if (!writable) return false;
        texts[name + ".damaged"] = texts[name];
        texts.erase(name);
        return true;
    }
};

// A device that only takes notes.
struct HeadlessDevice : Sound, Application {
    explicit HeadlessDevice(std::uint32_t seed) : generator(seed) {}

    std::mt19937 generator;
    std::vector<std::string> calls;
    // Counts the starts since the last stopAll(), so 2 means that music was started again without
    // a stop between.
    int musicCopies = 0;
    bool exited = false;
    Point screen{stageRect.width, stageRect.height};
    std::string processor = "x86";
    Progress loading;

    void playMusic() override {
        ++musicCopies;
        log("playMusic");
    }
    void stopAll() override {
        musicCopies = 0;
        log("stopAll");
    }
    void exit() override {
        exited = true;
        log("exit");
    }
    // Leaves no line in calls, so a list of expected calls need not name it.
    void keepAwake() override {}
    Point screenSize() const override { return screen; }
    std::string architecture() const override { return processor; }
    Progress progress() const override { return loading; }
    double random() override { return uniformShare(generator); }
    void log(std::string_view line) override { calls.emplace_back(line); }
    void openWebLink(const std::string& url) override { log("openLink " + url); }
};

}  // namespace mossgate
