/*
 * Assembles the room: shared storage defaults come first, the garden's own settings and tables are
 * laid over them, and the result is moved into a StorageRoom.
 */
#include "rooms/room5/level5.h"

#include "rooms/room5/tables.h"

namespace mossgate::room5 {
namespace {

void giveMorningStar(const Cue& cue) {
    cue.room.inventory().add(star);
}

}  // namespace

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip) {
    // Has to precede the assignments below, which override parts of it. The item count passed here
    // is also the highest item number.
    StorageRoom::Values values = storage::deviceValues(5, itemCount);
    values.room.inventory.lastPage = 5;
    values.room.inventory.dimsAt = 2;  // with the first find, since the star is held from the start
    values.room.inventory.slotGlows = false;
    values.room.afterPickUp = afterPickUp();
    values.navigation = navigation();
    values.examining.panels = panels();
    values.rules = useRules();
    values.atStart = {giveMorningStar};
    values.classes = joined({panelContents(), containers(), receptacles(), flowerPots(), locks(), glimpses()});
    return std::make_unique<StorageRoom>(host, std::move(clip), std::move(values));
}

}  // namespace mossgate::room5
