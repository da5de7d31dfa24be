/*
 * Takes the common device values for room 3, fills in the attic's scenes, rules, panels and clip
 * classes, and builds a plain StorageRoom from them.
 */
#include "rooms/room3/level3.h"

#include "rooms/room3/attic.h"

namespace mossgate::room3 {

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip) {
    StorageRoom::Values values = deviceValues(3, itemCount);
    values.navigation = scenes();
    values.rules = rules();
    values.examining.panels = panels();
    values.examining.openAt = {621, 323};
    values.examining.closedAt = Point{537, 1289};
    values.classes = joined({props(), panelContents(), puzzles()});
    return std::make_unique<StorageRoom>(host, std::move(clip), std::move(values));
}

}  // namespace mossgate::room3
