#include "app/rooms.h"

namespace mossgate {

RoomRegistry allRooms() {
    return {};
}

std::vector<std::string> bundleNames() {
    std::vector<std::string> names{"shell"};
    for (int level = 1; level <= levelCount; ++level) {
        if (allRooms().count(numbered("level", level)) > 0) names.push_back(numbered("room", level));
    }
    return names;
}

}  // namespace mossgate
