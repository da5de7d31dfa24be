#pragma once

#include "rooms/core/room.h"

namespace mossgate {

struct Panel {
    int number = 0;  // of the clip panelN and its button closeN
    int item = 0;
    Condition opensIf{};
    Steps onOpen{};
    Steps onClose{};
    Condition spentIf = never();  // then closing discards the item, instead of showing its icon again
    // Where this panel differs from the room's others.
    std::optional<Point> openAt{};
    std::optional<Point> closedAt{};
};

// The close-ups of held items. One is open at a time, over the covered scene; the inventory stays in use.
class ExaminePanels {
public:
    struct Values {
        std::vector<Panel> panels;
        Point openAt;
        std::optional<Point> closedAt{};  // without one, a closed panel is hidden
        Millis slide = 0ms;
        std::string_view suffix{};  // of the panels' names, after the number
        ClipEvent closeOn = ClipEvent::click;
    };

    // `afterClose` runs at the end of each closing, with the item that was examined.
    ExaminePanels(Room& room, Values values, std::function<void(int)> afterClose = {});
    // The close buttons' handlers point at it.
    ExaminePanels(const ExaminePanels&) = delete;
    ExaminePanels& operator=(const ExaminePanels&) = delete;

    bool has(int item) const;
    // Opens the item's panel, if it has one that may open now.
    bool open(int item);

private:
    void close(const Panel& panel);
    Clip clipOf(const Panel& panel) const;
    void setOpen(const Panel* panel);

    Room& room_;
    Values values_;
    std::function<void(int)> afterClose_;
    const Panel* open_ = nullptr;
};

}  // namespace mossgate
