#pragma once

#include "shell/room_contract.h"

// The painter's attic flat. content/room3/README.md tells what stands where.
namespace mossgate::room3 {

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip);

}  // namespace mossgate::room3
