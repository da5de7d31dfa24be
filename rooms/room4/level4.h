#pragma once

#include "shell/room_contract.h"

// The tea room. content/room4/README.md tells what stands where.
namespace mossgate::room4 {

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip);

}  // namespace mossgate::room4
