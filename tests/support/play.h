#pragma once

#include <gtest/gtest.h>

#include "tools/playtest/script.h"

namespace mossgate {

// Runs playtest's commands, one to a line or parted by semicolons. The first that fails ends the test.
void play(Player& player, std::string_view commands);

// Plays tests/walkthroughs/NAME.play, or only what comes before its first line that contains `until`.
void playWalkthrough(Player& player, const std::string& name, std::string_view until = "");

// The shell's content with the bundle baked from tests/content/NAME/main.svg, loaded once.
const ContentFiles& shellWithFixture(const std::string& name);

}  // namespace mossgate
