#pragma once

#include "rooms/navigation/navigation.h"
#include "rooms/storage/examine_panels.h"

namespace mossgate {

// What happens when an item is used on a target.
struct UseRule {
    int item = 0;
    int target = 0;
    Condition gate{};
    std::optional<Flag> sets{};  // before the effect; and the rule does not fire once it is set
    bool keepsItem = false;      // otherwise the item is discarded, before the effect
    Steps effect{};
};

// Rooms 2 to 5: one main view, a selected item, and one table of what each item does where.
class StorageRoom : public Room {
public:
    struct Values {
        Room::Values room;
        Navigation::Values navigation;
        ExaminePanels::Values examining;
        std::string_view target;  // a use target's name, before its number
        std::vector<UseRule> rules;
        Classes classes;
        Millis startDelay = 10ms;  // from each entry of the main view to the room start
        Steps atStart{};           // at the first room start
        bool panelsKeepSelection = false;
    };

    StorageRoom(RoomHost& host, Clip clip, Values values);

    // Arms the use target of this number, a child of `holder`.
    void armTarget(const Clip& holder, int target);
    // The glow stays.
    void dropSelection() { dummy_.reset(); }

private:
    void selectfun(int item);
    void hitobject(int target);
    void stobjfixed();
    void afterClose(int item);

    Navigation navigation_;
    ExaminePanels panels_;
    std::string_view targetName_;
    std::vector<UseRule> rules_;
    Steps atStart_;
    bool panelsKeepSelection_;
    std::optional<int> dummy_;  // the selected item
};

// `inside` is the path of the clip that holds the targets.
Step useTargets(std::vector<int> targets, std::string inside = "");

}  // namespace mossgate
