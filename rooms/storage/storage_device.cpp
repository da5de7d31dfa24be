/*
 * Supplies the settings that several rooms start from, and reads and writes an item's examined
 * state. That state is kept as the frame of a clip inside the item's icon, so both helpers must
 * build the same path through stateOf().
 */
#include "rooms/storage/storage_device.h"

namespace mossgate::storage {
namespace {

// Item 7 gives "/storagedevice.stobj7.obj7".
std::string stateOf(int item) {
    return numbered("/storagedevice.stobj", item) + numbered(".obj", item);
}

}  // namespace

StorageRoom::Values deviceValues(int level, int items) {
    return {.room = {.level = level,
                     .inventory = {.container = "storagedevice",
                                   .icon = "stobj",
                                   .items = items,
                                   .nextCover = "nhit",
                                   .prevCover = "phit",
                                   .dimsAt = 1},
                     .covers = {.scene = "panel_stop_mc", .stage = "stop_mc"},
                     .spot = "thing",
                     .taken = th,
                     .sign = "levelCompleted3"},
            .examining = {.openAt = {600, 335}, .closedAt = Point{600, 1289}, .slide = 500ms},
            .target = "hitstobj"};
}

// Pass examined() the same frame number to test for this mark.
Step markExamined(int item, int frame) {
    return send(stateOf(item), frame);
}

Condition examined(int item, int frame) {
    return showsFrame(stateOf(item), frame);
}

}  // namespace mossgate::storage
