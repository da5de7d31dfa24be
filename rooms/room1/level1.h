#pragma once

#include "rooms/storage/examine_panels.h"

namespace mossgate::room1 {

// The nursery has no table of item uses. It only remembers what is selected, and each use target asks.
class Level1 : public Room {
public:
    Level1(RoomHost& host, const Clip& clip);

    std::vector<std::string> flagNames() const override;

    // A selection outlives its glow.
    bool isSelected(int item) const { return selected_ == item; }
    // Ends the selection, and leaves the glows as they are.
    void objvarfunc() { selected_.reset(); }
    // Ends it on going to a main view: the icon pressed last keeps a pale glow.
    void endSelection();

    // True the first time that it is asked about this lid or door.
    bool firstSeenOpen(std::string_view name) { return seenOpen_.emplace(name).second; }

private:
    void select(int item);
    void zoomin(int item);  // the pointer is over its icon

    ExaminePanels panels_;
    std::optional<int> selected_;  // never an item that has a panel
    Clip dummyObjMc_;              // the icon pressed last
    std::set<std::string> seenOpen_;
};

Condition selected(int item);
void deselect(const Cue& cue);

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip);

}  // namespace mossgate::room1
