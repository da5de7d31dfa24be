/*
 * Runs playtest commands for tests, from a string or a walkthrough file, and keeps the fixture
 * content loaded between them. Both ways go through run(), which adds to an error the place it
 * came from.
 */
#include "tests/support/play.h"

namespace mossgate {
namespace {

void run(Player& player, const ScriptLine& line) try {
    runCommand(player, line.text);
} catch (const std::runtime_error& error) {
    throw PlayError(line.place + ": " + error.what());
}

}  // namespace

void play(Player& player, std::string_view commands) {
    while (!commands.empty()) {
        // Commands cannot contain a semicolon, since there is no way to quote one.
        const std::string line(commands.substr(0, commands.find_first_of(";\n")));
        if (isCommand(line)) run(player, {line, line});
        // The last piece has no separator after it, so the step is held to what is left.
        commands.remove_prefix(std::min(line.size() + 1, commands.size()));
    }
}

void playWalkthrough(Player& player, const std::string& name, std::string_view until) {
    for (const ScriptLine& line : readScript(MOSSGATE_TESTS "/walkthroughs/" + name + ".play")) {
        if (!until.empty() && line.text.find(until) != std::string::npos) return;
        run(player, line);
    }
    // Without this, a reworded line would let the whole walkthrough play unnoticed.
    if (!until.empty()) throw PlayError(name + ".play has no line with " + std::string(until));
}

const ContentFiles& shellWithFixture(const std::string& name) {
    static std::map<std::string, ContentFiles> loaded;
    const auto [entry, fresh] = loaded.try_emplace(name, findContentFolder(), std::vector<std::string>{"shell"});
    if (fresh) entry->second.add(MOSSGATE_FIXTURES, name);
    // A map does not move its entries when others are added, so earlier references stay valid.
    return entry->second;
}

}  // namespace mossgate
