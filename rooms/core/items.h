#pragma once

#include "rooms/core/script.h"

// Steps that move items between the scenes and the inventory.
namespace mossgate {

// Arms the pick-up spots of these items, and hides those already taken. `inside` is the path of the clip that holds
// them.
Step offer(std::vector<int> items, std::string inside = "");
// For a view from afar: only hides the pictures of those already taken.
Step mirror(std::vector<int> items, std::string inside = "");
// What a press on a pick-up spot does. An item is taken once, however many spots show it.
void pickUp(Room& room, const Clip& spot, int item);

// Does nothing if the item is not held, so a discard needs no guard.
Step discard(int item);
// The item stays in its slot while it is at work in a scene.
Step hideIcon(int item);
Step showIcon(int item);
// Only the glow goes out: what was selected stays selected.
void glowfun(const Cue& cue);

// An item that is collected piece by piece. The first piece gives it its slot.
struct CounterItem {
    int item = 0;
    std::string_view piece;  // a piece's name, before its number
    int first = 1;           // the pieces' numbers
    int last = 1;
    FlagFamily taken;              // by piece
    std::string_view countText{};  // the icon's text field for the number held, if it has one
    std::string_view light{};      // or the name of its part for each piece, before the number, which turns opaque

    int held(Room& room) const;  // taken and not yet used
};

// As offer() and mirror(). An empty list stands for all the pieces.
Step offerPieces(CounterItem counter, std::vector<int> pieces = {}, std::string inside = "");
Step mirrorPieces(CounterItem counter, std::vector<int> pieces = {}, std::string inside = "");
// Lowers the count. The item stays until it is discarded.
Step spendPiece(CounterItem counter);
Condition allTaken(CounterItem counter);
Condition piecesHeld(CounterItem counter, int count);

}  // namespace mossgate
