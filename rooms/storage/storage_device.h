#pragma once

#include "rooms/core/items.h"
#include "rooms/storage/storage_room.h"

// The names that rooms 3 to 5 share.
namespace mossgate::storage {

inline constexpr FlagFamily th{"th"};      // an item was taken
inline constexpr FlagFamily g{"g"};        // a piece of the counter item was taken
inline constexpr FlagFamily use{"use"};    // an item was used
inline constexpr FlagFamily open{"open"};  // something was opened or solved, or a clue was seen
inline constexpr FlagFamily cl{"cl"};      // a clue's scene was seen

// The values that the three rooms have in common. The room's own tables are still to be filled in.
StorageRoom::Values deviceValues(int level, int items);

// An examinable item's icon has a child objN, whose frame records how far the item has been examined.
Step markExamined(int item, int frame);
Condition examined(int item, int frame);

}  // namespace mossgate::storage
