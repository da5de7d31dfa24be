/*
 * Builds the nursery and turns presses on inventory icons into a selection or an open panel. An
 * icon press reaches select(); use targets in the tables then ask through selected(), and end the
 * selection with deselect() or objvarfunc(). Conditions and steps get the room from their cue, so
 * the tables need no pointer to it. create() makes the room first, then defines its classes and
 * adds its scenes.
 */
#include "rooms/room1/level1.h"

#include "rooms/room1/tables.h"

namespace mossgate::room1 {
namespace {

constexpr double iconScale = 1.2;
constexpr Glow glowvar{.colour = 0xFFFFCC, .alpha = 2, .blur = 2, .strength = 2, .quality = 2};

Room::Values roomValues() {
    return {.level = 1,
            .inventory = {.container = "inventory",
                          .icon = "obj",
                          .items = fullBasket,
                          .slots = 40,
                          .nextCover = "next_hit",
                          .prevCover = "prev_hit",
                          .lastPage = 4,
                          .promisesBeyondLastPage = true},
            .covers = {.scene = "panel_mc"},
            .spot = "object",
            .taken = taken,
            .sign = "levelCompleted1"};
}

// A lid or a door that is part of an open frame. It swings when it is first seen, and stands open from then on.
void opening(const Cue& cue) {
    // Asking also records the name, so a second call for the same clip would already get false.
    if (cue.roomAs<Level1>().firstSeenOpen(cue.self.name())) {
        cue.self.playFrom(1);
    } else {
        cue.self.goTo(cue.self.length());
    }
}

}  // namespace

Level1::Level1(RoomHost& host, const Clip& clip)
    : Room(host, clip, roomValues()),
      panels_(*this, {.panels = panels(), .openAt = {555.2, 319.65}, .suffix = "_mc", .closeOn = ClipEvent::press}) {
    for (int item = 1; item <= inventory().itemCount(); ++item) {
        const Clip icon = inventory().icon(item);
        icon.setScale(iconScale, iconScale);
        icon.onPress([this, item] { select(item); });
        icon.on(ClipEvent::over, [this, item] { zoomin(item); });
        icon.on(ClipEvent::out, [name = clip["name_mc"]] { name.hide(); });
    }
}

// The selection borrows the "h" prefix of the examined flags: a selected screwdriver adds "h17".
// The two do not clash, because select() marks only items with a panel as examined and selects
// only those without.
std::vector<std::string> Level1::flagNames() const {
    std::vector<std::string> names = Room::flagNames();
    if (selected_) names.push_back(numbered("h", *selected_));
    return names;
}

// The old selection ends before the branch, so opening a panel drops it too. An item counts as
// examined only if its panel really opened; for the song sheet, that flag is what lets the piano
// be solved.
void Level1::select(int item) {
    inventory().glow(item);
    dummyObjMc_ = inventory().icon(item);
    objvarfunc();
    if (!panels_.has(item)) {
        selected_ = item;
    } else if (panels_.open(item)) {
        set(examined(item));
    }
}

void Level1::endSelection() {
    objvarfunc();
    dummyObjMc_.setGlow(glowvar);
}

void Level1::zoomin(int item) {
    const int count = stars.held(*this);
    // Only the star has a label, and with none held the label is neither moved nor shown.
    if (item != star || count == 0) return;
    const Clip name = clip()["name_mc"];
    name["name_txt"].setText(std::to_string(count) + (count == 1 ? "Star" : "Stars"));
    name.moveTo({name.position().x, inventory().icon(star).position().y});
    name.show();
}

Condition selected(int item) {
    return Condition([item](const Cue& cue) { return cue.roomAs<Level1>().isSelected(item); });
}

void deselect(const Cue& cue) {
    cue.roomAs<Level1>().objvarfunc();
}

std::unique_ptr<RoomObject> create(RoomHost& host, Clip clip) {
    auto room = std::make_unique<Level1>(host, clip);
    room->define(joined({locks(), devices(), balloons(), keepsakes()}));
    room->define({{"opening", {opening}}});
    addScenes(*room);
    return room;
}

}  // namespace mossgate::room1
