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
    void objvarfunc() { selected_.reset(); }
    // On going to a main view: the icon pressed last keeps a pale glow.
    void endSelection();

private:
    void select(int item);
    void zoomin(int item);

    ExaminePanels panels_;
    std::optional<int> selected_;  // never an item that has a panel
    Clip lastIcon_;
};

Condition selected(int item);
void deselect(const Cue& cue);

// The room's tables, by subject.
void addScenes(Room& room);
Classes locks();
Classes devices();
Classes balloons();
Classes keepsakes();
std::vector<Panel> panels();

// A music box whose four screws come out one by one. It stands in no scene: beside the one in the panel it would be a
// second source of the song sheet.
ClassRow screwedMusicBox();

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip);

}  // namespace mossgate::room1
