/*
 * Assembles the room from tables: parlour() gathers the values that its StorageRoom base is
 * constructed from, with the navigation, the examine panels and the use rules fetched from their
 * own functions, and the Level2 constructor then adds the clip classes. create() hands the
 * finished room out as a RoomObject, so callers need not know Level2.
 */
#include "rooms/room2/tables.h"

namespace mossgate {
namespace {

using namespace room2;

StorageRoom::Values parlour() {
    StorageRoom::Values values{.room = {.level = 2,
                                        .inventory = {.container = "inventory",
                                                      .icon = "obj",
                                                      .items = itemCount,
                                                      .nextCover = "next_hit",
                                                      .prevCover = "prev_hit"},
                                        .covers = {.scene = "stop_panel"},
                                        .spot = "stobj",
                                        .taken = temp,
                                        .sign = "levelCompleted2"},
                               .navigation = navigation(),
                               .examining = examining(),
                               .target = "hhit",
                               .rules = useRules(),
                               .startDelay = 0ms,
                               .panelsKeepSelection = true};
    // The rabbits' icon counts those that still hold their jewel.
    for (int jewel = firstJewel; jewel <= lastJewel; ++jewel) values.room.afterPickUp[jewel] = {spendPiece(rabbits)};
    return values;
}

}  // namespace

Level2::Level2(RoomHost& host, Clip clip) : StorageRoom(host, std::move(clip), parlour()) {
    // The base is complete by now, built from parlour()'s values. The four tables are joined so
    // that a single define call registers the behaviour of all the room's clip classes.
    define(joined({panelContents(), containers(), devices(), locks()}));
}

std::unique_ptr<RoomObject> room2::create(RoomHost& host, Clip clip) {
    return std::make_unique<Level2>(host, std::move(clip));
}

}  // namespace mossgate
