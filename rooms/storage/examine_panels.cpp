/*
 * Slides one item's close-up in over the covered scene and puts it away again. open() picks the
 * panel by item and runs its opening steps, and the close button armed there leads to close(),
 * which returns or discards the icon and reports to the owner. Both go through setOpen(), so
 * open_, the covers and the host's flag change together.
 */
#include "rooms/storage/examine_panels.h"

namespace mossgate {

ExaminePanels::ExaminePanels(Room& room, Values values, std::function<void(int)> afterClose)
    : room_(room), values_(std::move(values)), afterClose_(std::move(afterClose)) {}

bool ExaminePanels::has(int item) const {
    return std::any_of(values_.panels.begin(), values_.panels.end(),
                       [&](const Panel& panel) { return panel.item == item; });
}

bool ExaminePanels::open(int item) {
    const auto found = std::find_if(values_.panels.begin(), values_.panels.end(),
                                    [&](const Panel& panel) { return panel.item == item; });
    if (open_ || found == values_.panels.end() || !found->opensIf.holds(room_.cue())) return false;

    // The handler and open_ keep this address, so values_.panels must not change after
    // construction.
    const Panel& panel = *found;
    setOpen(&panel);
    room_.inventory().hideIcon(item);
    const Clip clip = clipOf(panel);
    const Point place = panel.openAt.value_or(values_.openAt);
    clip.show();
    clip.tween({.x = place.x, .y = place.y}, values_.slide);
    clip[numbered("close", panel.number)].on(values_.closeOn, [this, &panel] { close(panel); });
    panel.onOpen.run(room_.cue());
    return true;
}

void ExaminePanels::close(const Panel& panel) {
    // setOpen(nullptr) below makes a second press during the slide fail this test.
    if (open_ != &panel) return;  // its button is still there while it slides away
    setOpen(nullptr);
    // The panel's own place wins over the room's.
    if (const auto place = panel.closedAt ? panel.closedAt : values_.closedAt) {
        clipOf(panel).tween({.x = place->x, .y = place->y}, values_.slide);
    } else {
        clipOf(panel).hide();
    }

    room_.inventory().showIcon(panel.item);
    panel.onClose.run(room_.cue());
    // Tested after onClose, so a flag set there already counts.
    if (panel.spentIf.holds(room_.cue())) room_.inventory().remove(panel.item);
    if (afterClose_) afterClose_(panel.item);
}

Clip ExaminePanels::clipOf(const Panel& panel) const {
    return room_.clip()[numbered("panel", panel.number).append(values_.suffix)];
}

void ExaminePanels::setOpen(const Panel* panel) {
    open_ = panel;
    room_.covers().setPanelOpen(panel != nullptr);
    room_.host().setOphide(panel != nullptr);
}

}  // namespace mossgate
