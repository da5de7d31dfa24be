/*
 * Pairs each room's class name with the function that creates it, and names the bundles to load,
 * so a new room needs an entry in both lists.
 */
#include "app/rooms.h"

#include "rooms/room1/level1.h"
#include "rooms/room2/level2.h"
#include "rooms/room3/level3.h"
#include "rooms/room4/level4.h"
#include "rooms/room5/level5.h"

namespace mossgate {

RoomRegistry allRooms() {
    return {
        {"level1", room1::create}, {"level2", room2::create}, {"level3", room3::create},
        {"level4", room4::create}, {"level5", room5::create},
    };
}

std::vector<std::string> bundleNames() {
    return {"shell", "room1", "room2", "room3", "room4", "room5"};
}

}  // namespace mossgate
