#pragma once

#include "shell/room_contract.h"

namespace mossgate::room5 {

// The walled garden, where the game ends.
std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip);

}  // namespace mossgate::room5
