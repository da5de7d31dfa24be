#pragma once

#include "rooms/room2/level2.h"
#include "rooms/room2/names.h"

namespace mossgate::room2 {

Navigation::Values navigation();
ExaminePanels::Values examining();
std::vector<UseRule> useRules();

Classes panelContents();
Classes containers();
Classes devices();
Classes locks();

// What follows a lantern's flame or a blind's run: the order of lighting is noted, and the tool comes back. It follows
// from the flags alone, so every scene entry runs it too, for an animation that went with its scene.
void putToolsBack(const Cue& cue);

}  // namespace mossgate::room2
