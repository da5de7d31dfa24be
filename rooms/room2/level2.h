#pragma once

#include "rooms/storage/storage_room.h"

namespace mossgate {

// The lamp parlour.
class Level2 : public StorageRoom {
public:
    Level2(RoomHost& host, Clip clip);

    enum class Doorkeeper { asleep, woken, rungFor };

    // The creatures of the lanterns, in the order in which they were lit: the lantern lock's combination.
    std::vector<int> pusharray;
    Doorkeeper vicount = Doorkeeper::asleep;
};

namespace room2 {
std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip);
}

}  // namespace mossgate
