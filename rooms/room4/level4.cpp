/*
 * Builds the room 4 object from the common storage values, filled in with this room's own
 * navigation, panels, rules and classes.
 */
#include "rooms/room4/level4.h"

#include "rooms/room4/tea_room.h"

namespace mossgate::room4 {

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip) {
    StorageRoom::Values values = storage::deviceValues(4, itemCount);
    values.navigation = navigation();
    values.examining.panels = panels();
    // The theatre's rules are kept apart and joined here.
    values.rules = joined({useRules(), theatreRules()});
    values.classes = joined({furniture(), views(), panelContents(), locks(), theatre(), wayOut()});
    return std::make_unique<StorageRoom>(host, std::move(clip), std::move(values));
}

}  // namespace mossgate::room4
