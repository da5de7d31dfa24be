#pragma once

#include "rooms/room1/level1.h"
#include "rooms/room1/names.h"

// The nursery's tables, one file for each subject.
namespace mossgate::room1 {

void addScenes(Room& room);
Classes locks();
Classes devices();
Classes balloons();
Classes keepsakes();
std::vector<Panel> panels();

// A music box whose four screws come out one by one. It stands in no scene: beside the one in the panel it would be a
// second source of the song sheet.
ClassRow screwedMusicBox();

}  // namespace mossgate::room1
