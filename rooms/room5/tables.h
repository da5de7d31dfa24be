#pragma once

#include "rooms/room5/names.h"

// The parts of the garden's rules, which level5.cpp puts together.
namespace mossgate::room5 {

Navigation::Values navigation();
std::map<int, Steps> afterPickUp();
std::vector<Panel> panels();
std::vector<UseRule> useRules();
std::vector<UseRule> wateringRules();

Classes panelContents();
Classes containers();
Classes receptacles();
Classes flowerPots();
Classes locks();
Classes glimpses();

}  // namespace mossgate::room5
