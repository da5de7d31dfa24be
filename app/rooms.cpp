#include "app/rooms.h"

namespace mossgate {

RoomRegistry allRooms() {
    return {};
}

}  // namespace mossgate
