// What takes items in the scenes, and how it looks from other scenes.

#include "rooms/room1/tables.h"
#include "rooms/widgets/holder.h"
#include "rooms/widgets/reveal_box.h"
#include "rooms/widgets/tap_box.h"

namespace mossgate::room1 {
namespace {

// A holder for a whole item: it fits while that item is selected, and discarding the item is its
// price.
Holder holder(std::string part, int item, Flag filled, Steps then = {}) {
    return {.part = std::move(part),
            .fits = selected(item),
            .filled = filled,
            .spend = {discard(item)},
            .then = std::move(then)};
}

// Holders "s1", "s2" and so on, whose flags run on from the first's.
struct Sockets {
    std::vector<int> items;
    Flag first;

    // Sockets count from 1: if the first flag has number 10, s3 has number 12 and takes the item
    // at index 2.
    Flag filled(int socket) const { return ph(first.number + socket - 1); }
    Condition full() const { return allSet(ph, first.number, filled(count()).number); }
    int count() const { return static_cast<int>(items.size()); }

    // Every placing looks, a moment later, whether it was the last.
    Steps taking(Millis delay, const Steps& whenFull) const {
        // One step serves all the sockets, so they can be filled in any order. Two placings within
        // one delay can both find the row full, so whenFull has to bear a second run.
        const Step openfn = later(delay, {when(full(), whenFull)});
        std::vector<Step> holders;
        for (int socket = 1; socket <= count(); ++socket) {
            Holder one = holder(numbered("s", socket), items[socket - 1], filled(socket), {openfn});
            // The clip that takes the item is its picture too, under the same name that mirrored()
            // uses.
            one.picture = one.part;
            holders.emplace_back(std::move(one));
        }
        return Steps(std::move(holders));
    }

    // For a view from afar. `inside` is the path of the clip that holds the pictures.
    Step mirrored(const std::string& inside = "") const {
        // Copies the sockets, since the step outlives the local object it was made from. An empty
        // socket is left on the frame it has.
        return [sockets = *this, inside](const Cue& cue) {
            for (int socket = 1; socket <= sockets.count(); ++socket) {
                if (cue.room.has(sockets.filled(socket))) cue[inside][numbered("s", socket)].goTo(2);
            }
        };
    }
};

Classes ark() {
    const Sockets sockets{{duck, whale, elephant, giraffe, tortoise, rabbit}, firstArkSocket};
    return {
        {"iogocopy_906", sockets.taking(300ms, {set(arkFull), goTo("s27")})},
        {"iogo_820", {sockets.mirrored(), ViewTwin{.opened = arkFull}}},
    };
}

Classes gardenPicture() {
    const Sockets slots{
        {feltSun, feltCloud, feltBird, feltButterfly, feltApple, feltKite, feltTulip, feltToadstool, feltSnail},
        firstGardenSlot};
    // The slots' flags record single pieces and gardenWhole the finished picture, set by the
    // delayed look; the other two views read both.
    return {
        {"iophiocopy2_867", slots.taking(100ms, {set(gardenWhole), goTo("s2")})},
        {"iophio_543",
         {slots.mirrored("frame"), RevealBox{.opened = gardenWhole, .holds = {set(eggsAllowed), offer({present})}}}},
        {"iophio_989", {slots.mirrored("frame"), ViewTwin{.opened = gardenWhole, .holds = {mirror({present})}}}},
    };
}

Classes jackInTheBox() {
    // The flags become conditions here, tested anew at each use. The box has no flag of its own:
    // it counts as sprung while all three blocks are in, and its near and far views share that
    // test.
    const Condition sprung = triangleIn && squareIn && roundIn;
    const Step rafun = later(100ms, {when(sprung, {goTo("pg2")})});
    return {
        {"vuiopbinp_833", {holder("ry", triangleBlock, triangleIn, {rafun})}},
        {"vuiopbinpcopy2_829", {holder("ro", squareBlock, squareIn, {rafun})}},
        {"vuiopbinpcopy3_831", {holder("rb", roundBlock, roundIn, {rafun})}},
        {"fuiogui_835",
         {RevealBox{.opened = sprung, .holds = {mirror({rabbitKey}), show("lens"), onPress("key", {goTo("s32")})}}}},
        {"fuioguicopy_940", {offer({rabbitKey})}},
        {"farTriangleHole", {ViewTwin{.opened = triangleIn}}},
        {"farSquareHole", {ViewTwin{.opened = squareIn}}},
        {"farRoundHole", {ViewTwin{.opened = roundIn}}},
        {"farJack", {ViewTwin{.opened = sprung, .holds = {mirror({rabbitKey})}}}},
    };
}

// A single star is refused.
Holder starBolt(std::string part, Flag filled) {
    return {.part = std::move(part),
            .fits = selected(star) && allTaken(stars),
            .filled = filled,
            .spend = {spendPiece(stars), deselect, when(piecesHeld(stars, 0), {discard(star)})}};
}

Classes door() {
    Holder rabbitLock = holder("lastk", rabbitKey, doorUnlocked, {goTo("pg1")});
    // The new test holds a copy of the old one, so it can take its place: the key must be selected
    // and both stars must be in.
    rabbitLock.fits = rabbitLock.fits && leftStarIn && rightStarIn;
    // Each bolt is offered by two classes under one flag, so a star put into either counts for
    // both.
    return {
        {"fkcyuhcopy13_499", {starBolt("s1", leftStarIn)}},
        {"fkcyuhcopy8_943", {starBolt("s2", leftStarIn)}},
        {"farStarBolt", {ViewTwin{.opened = leftStarIn}}},
        {"fkcyuhcopy4_491", {starBolt("s1", rightStarIn)}},
        {"fkcyuhcopy7_942", {starBolt("s1", rightStarIn)}},
        {"fkcyuhcopy4_966", {ViewTwin{.opened = rightStarIn}}},
        {"fkcyuhcopy2_494", {rabbitLock}},
        {"fkcyuhcopy2_968", {ViewTwin{.opened = doorUnlocked}}},
    };
}

// The key goes in, and a tap turns it.
struct KeyholeBox {
    std::string keyhole;
    int key = 0;
    // Kept apart from the opened flag, because the key can be in while the box is still shut.
    Flag keyIn;
    std::string_view keyPart;
    Flag opened;
    std::vector<int> contents;

    Steps live() const {
        return {holder(keyhole, key, keyIn), TapBox{.button = keyPart,
                                                    .event = ClipEvent::press,
                                                    .opened = opened,
                                                    .closed = 2,
                                                    .open = 3,
                                                    .holds = {offer(contents)}}};
    }

    // Reads the same two flags as live(), but offers nothing: contents already taken are hidden,
    // and the rest are only pictures.
    Steps twin() const {
        return {ViewTwin{.opened = keyIn},
                ViewTwin{.opened = opened, .closed = 2, .open = 3, .holds = {mirror(contents)}}};
    }
};

Classes keyholeBoxes() {
    const KeyholeBox toolBox{.keyhole = "keyhole",
                             .key = cloverKey,
                             .keyIn = cloverKeyIn,
                             .keyPart = "keyma",
                             .opened = toolBoxOpen,
                             .contents = {screwdriver}};
    // Two items share this box, each with its own taken flag, so one can be left for later.
    const KeyholeBox cupboard{.keyhole = "keyholeo",
                              .key = heartKey,
                              .keyIn = heartKeyIn,
                              .keyPart = "blueky",
                              .opened = cupboardOpen,
                              .contents = {straw, daisyEgg}};
    return {
        {"uog0_783", toolBox.live()},
        {"farToolBox", toolBox.twin()},
        {"iophiocopy_535", cupboard.live()},
        {"iophiocopy_979", cupboard.twin()},
    };
}

}  // namespace

// A table has to be joined here for its classes to get their steps. The rows are copied, but the
// copies share their step lists.
Classes devices() {
    return joined({ark(), gardenPicture(), jackInTheBox(), door(), keyholeBoxes()});
}

}  // namespace mossgate::room1
