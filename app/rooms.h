#pragma once

#include "shell/room_contract.h"

namespace mossgate {

// The game's rooms. This is the only place that knows them all.
RoomRegistry allRooms();

// The baked content that the game needs: the shell's first, then each room's.
std::vector<std::string> bundleNames();

}  // namespace mossgate
