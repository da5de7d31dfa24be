#pragma once

#include "tools/playtest/player.h"

// What a player does in a few taps. Each looks at the screen and uses only the finger, and throws PlayError if it
// cannot be done. All but tap() end with the game at rest.
namespace mossgate::moves {

Point pointOn(Player& player, std::string_view path);
void tap(Player& player, std::string_view path);
void settle(Player& player);
void touch(Player& player, std::string_view path);

// The inventory's icon of that item, wherever it is.
Clip iconOf(Player& player, int item);
// Turns the inventory's pages until the item shows, and taps it.
void select(Player& player, int item);
// That of the open examine panel, if there is one.
Clip closeButton(Player& player);
void closePanel(Player& player);
// Back, or round to the other wall, until that main view shows.
void returnTo(Player& player, std::string_view view);

// Taps the parts prefix1, prefix2 ... until they show these frames. A frame of 0 skips its part.
void dial(Player& player, const std::string& prefix, const std::vector<int>& frames);
// Swaps the tiles prefix1, prefix2 ... in pairs until each shows the frame of its own number.
void sortTiles(Player& player, const std::string& prefix, int count);
// Presses at the first point, slides through the others and lets go.
void drag(Player& player, const std::vector<Point>& points);

// The side of the largest square, above the banner, in which every press goes to the clip.
int touchSize(Player& player, const Clip& clip);

}  // namespace mossgate::moves
