#pragma once

#include "shell/room_contract.h"

namespace mossgate {

// The game's rooms. This is the only place that knows them all.
RoomRegistry allRooms();

}  // namespace mossgate
