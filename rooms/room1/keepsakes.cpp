// The six items that open in a panel.

#include <array>

#include "rooms/room1/tables.h"
#include "rooms/widgets/holder.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room1 {
namespace {

TapBox tapBox(std::string_view button, Flag opened, Steps holds = {}) {
    return {.button = button, .event = ClipEvent::press, .opened = opened, .holds = std::move(holds)};
}

// With the flag unset nothing is sent and the icon keeps its frame. Once bottleOpen is set, the
// bottle's row sends "inventory.obj8" to frame 2.
Step iconShows(Item item, int frame, Flag once) {
    return when(once, {send(numbered("inventory.obj", item), frame)});
}

// ---- The music box and its icon share their frames.

constexpr int lidUp = 2;
// The four screws take up frames 3 to 6, so plateOff has to stay at firstScrew + 4.
constexpr int firstScrew = 3;
constexpr int plateOff = 7;

// The plate fits only while the screwdriver is the selected item. The caller picks the frame that
// follows: plateOff skips the screws, firstScrew leads into them.
Holder musicBoxPlate(int unscrewedFrame) {
    return {.part = "back",
            .fits = selected(screwdriver),
            .filled = musicBoxUnscrewed,
            .spend = {discard(screwdriver)},
            .empty = lidUp,
            .full = unscrewedFrame};
}

// ---- The basket

struct Filling {
    std::string_view part;
    Item item;
    Flag packed;
    bool egg = true;
};

// The flags must run without a gap, lowest first and highest last: eggBasket() takes 60 and 67
// from the two end rows as the bounds of its fullness test.
constexpr std::array<Filling, 8> fillings{{
    {.part = "b1", .item = straw, .packed = ph(60), .egg = false},
    {.part = "b2", .item = bow, .packed = ph(61), .egg = false},
    {.part = "e1", .item = goldenEgg, .packed = ph(62)},
    {.part = "e2", .item = daisyEgg, .packed = ph(63)},
    {.part = "e3", .item = stripedEgg, .packed = ph(64)},
    {.part = "e4", .item = spottedEgg, .packed = ph(65)},
    {.part = "e5", .item = zigzagEgg, .packed = ph(66)},
    {.part = "e6", .item = wavyEgg, .packed = ph(67)},
}};

// The path is captured by copy, because the step runs after the argument is gone.
Step showFillings(const std::string& path) {
    return [path](const Cue& cue) {
        for (const Filling& filling : fillings) cue[path][filling.part].setAlpha(cue.room.has(filling.packed) ? 1 : 0);
    };
}

// At most one filling goes in per press, since the first match clears the selection and no later
// row can match. With spottedEgg selected and eggsAllowed set, it sets ph(65) and removes item 15;
// without eggsAllowed the egg stays in the inventory.
void packSelected(const Cue& cue) {
    Level1& room = cue.roomAs<Level1>();
    for (const Filling& filling : fillings) {
        if (!room.isSelected(filling.item) || (filling.egg && !room.has(eggsAllowed))) continue;
        room.objvarfunc();
        room.set(filling.packed);
        room.inventory().remove(filling.item);
    }
}

Steps eggBasket() {
    // Packing comes before the redraw and the fullness test, so the press that adds the last
    // filling also shows it and offers the full basket.
    const Condition full = allSet(ph, fillings.front().packed.number, fillings.back().packed.number);
    // Once it is full, the next press takes it.
    const Steps object39func{glowfun, packSelected, showFillings("object39"),
                             when(full, {offer({fullBasket}), show("object39.ready")})};
    return {showFillings("object39"), onPress("object39", object39func)};
}

}  // namespace

Classes keepsakes() {
    return {
        {"Symbol2_748",
         {tapBox("db", musicBoxLidUp), musicBoxPlate(plateOff), onFrame(plateOff, {offer({songSheet})})}},
        {"yguicuoguiopdcfcopy3_752", {tapBox("bottle", bottleOpen, {offer({cloverKey})})}},
        {"fuoiy8upicopy4_760", {tapBox("boxma", presentOpen, {offer({goldenEgg})})}},
        {"cuigfu_755", eggBasket()},
        {"basketIcon", {showFillings("")}},
    };
}

ClassRow screwedMusicBox() {
    Holder plate = musicBoxPlate(firstScrew);
    plate.clearsGlow = false;
    std::vector<Step> steps{onFrame(1, {when(musicBoxLidUp, {toFrame(lidUp)})}), plate,
                            onFrame(plateOff, {offer({songSheet})})};
    int number = 0;
    for (const std::string_view name : {"srw1", "srw2", "srw3", "srw4"}) {
        TapBox screw = tapBox(name, screwOut(++number));
        // Each screw opens onto the frame where the next one is closed: srw1 goes from 3 to 4, and
        // srw4 from 6 to 7, which is plateOff, where the song sheet is offered.
        screw.closed = firstScrew + number - 1;
        screw.open = screw.closed + 1;
        steps.emplace_back(screw);
    }
    return {"Symbol2copy2_801", Steps(std::move(steps))};
}

// The order inside the music box's onClose matters: with both flags set, frame 7 is sent after
// frame 2 and so wins.
std::vector<Panel> panels() {
    // A half-set code is not kept when the tin's panel closes. After nightTinOpen the dials are
    // left alone.
    const Step resetDials = when(!nightTinOpen, {send("panel5_mc.box1.s1", 1), send("panel5_mc.box1.s2", 1)});
    return {
        {.number = 1,
         .item = musicBox,
         .onClose = {iconShows(musicBox, lidUp, musicBoxLidUp), iconShows(musicBox, plateOff, musicBoxUnscrewed)},
         .spentIf = taken(songSheet)},
        {.number = 2, .item = bottle, .onClose = {iconShows(bottle, 2, bottleOpen)}, .spentIf = taken(cloverKey)},
        {.number = 3, .item = basket, .onClose = {showFillings("inventory.obj9")}, .spentIf = taken(fullBasket)},
        {.number = 4, .item = songSheet},
        {.number = 5,
         .item = nightTin,
         .onClose = {resetDials, iconShows(nightTin, 2, nightTinOpen)},
         .spentIf = stars.taken(2)},
        {.number = 6, .item = present, .onClose = {iconShows(present, 2, presentOpen)}, .spentIf = taken(goldenEgg)},
    };
}

}  // namespace mossgate::room1
