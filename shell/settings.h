#pragma once

#include <array>
#include <string>

#include "shell/room_contract.h"

namespace mossgate {

inline constexpr int storeLinkCount = 17;

// What the operator of the game supplies. The values, and what each does, are in app/settings.h.
struct Settings {
    std::string interstitialZoneId;
    std::string firstUnitId;
    std::string secondUnitId;
    int version = 1;
    std::string ratingLink;
    std::array<std::string, levelCount> walkthroughLinks;
    std::array<std::string, storeLinkCount> storeLinks;
};

}  // namespace mossgate
