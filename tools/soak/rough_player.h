#pragma once

#include "tools/playtest/script.h"

namespace mossgate {

// The store that a rough player starts with: every level open, so that it can get back into any room that it leaves.
inline constexpr const char* allLevelsOpen = R"({"selectCnt":5})";

struct RoughGame {
    std::string failure;             // empty if the room was finished
    std::vector<std::string> input;  // as a script
    int bursts = 0;
};

// Plays a room by its walkthrough, breaking off at random for bursts of random input, and finishes it from wherever
// those have left it. It uses only a finger's input.
RoughGame playRoughly(int level, const std::vector<ScriptLine>& walkthrough, std::uint32_t seed);

}  // namespace mossgate
