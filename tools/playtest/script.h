#pragma once

#include "tools/playtest/player.h"

// The commands are described in README.md.
namespace mossgate {

struct ScriptLine {
    std::string text;
    std::string place;  // "file:line"
};

bool isCommand(std::string_view line);

// The commands of a script, with each `play FILE` replaced by that file's.
std::vector<ScriptLine> readScript(const std::filesystem::path& file);

// Returns the answer, one line of JSON. Throws PlayError, or ContentError if the code and the content disagree.
std::string runCommand(Player& player, const std::string& line);

// The answer of a command that failed.
std::string failureAnswer(const std::string& error);

}  // namespace mossgate
