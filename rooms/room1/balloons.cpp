// Nine balloons, each with a piece of the garden picture inside.

#include <array>

#include "rooms/room1/tables.h"
#include "rooms/widgets/balloon.h"
#include "rooms/widgets/reveal_box.h"

namespace mossgate::room1 {
namespace {

constexpr std::array pieces{feltApple, feltSnail, feltButterfly, feltCloud, feltToadstool,
                            feltBird,  feltSun,   feltKite,      feltTulip};

Item pieceIn(int balloon) {
    return pieces[balloon - 1];
}

void dimPin(const Cue& cue) {
    cue.room.inventory().icon(pin).setGlow({});
}

// The player may be on a main view by now, where there is no Back.
void showBack(const Cue& cue) {
    cue.room.clip().find("back_btn").show();
}

// The pin is spent with the ninth balloon.
void balloonfunction(const Cue& cue) {
    for (int balloon = 1; balloon <= std::ssize(pieces); ++balloon) {
        if (!cue.room.has(popped(balloon))) return;
    }
    cue.room.inventory().remove(pin);
}

// It can be popped from afar, but its piece is only taken close by.
Balloon farView(int number) {
    return {.part = numbered("b", number),
            .pricked = pricked(number),
            .popped = popped(number),
            .pinReady = selected(pin),
            .onPrick = {deselect, dimPin, hide("/back_btn")},
            .afterPop = {showBack, balloonfunction},
            .leaves = {mirror({pieceIn(number)})}};
}

enum class Glows { cleared, kept };

Balloon closeUp(int number, Glows glows) {
    Balloon balloon = farView(number);
    balloon.clearsGlow = glows == Glows::cleared;
    balloon.leaves = {offer({pieceIn(number)})};
    return balloon;
}

// Where it is only a picture. It shows as gone from the prick on, since nothing tells it when the pop is over.
ViewTwin twin(int number) {
    return {.opened = pricked(number), .open = Balloon::gone, .holds = {mirror({pieceIn(number)})}};
}

}  // namespace

Classes balloons() {
    Classes classes{
        {"cuiogh_883", {closeUp(1, Glows::kept)}},
        {"cuioghcopy5_504", {closeUp(2, Glows::cleared)}},
        {"cuioghcopy16_601", {closeUp(3, Glows::kept)}},
        {"cuioghcopy7_894", {closeUp(3, Glows::cleared)}},
        {"cuioghcopy8_598", {closeUp(4, Glows::cleared)}},
        {"cuioghcopy10_606", {closeUp(5, Glows::cleared)}},
        {"cuioghcopy12_912", {closeUp(6, Glows::cleared)}},
        {"cuioghcopy6_838", {closeUp(7, Glows::cleared)}},
        {"viupgbip_791", {closeUp(8, Glows::kept)}},
        {"vjhik_797", {closeUp(9, Glows::kept)}},

        {"cuioghcopy14_969", {farView(1)}},
        {"cuioghcopy13_955", {farView(2)}},
        {"cuioghcopy7_976", {farView(3)}},
        {"cuioghcopy8_985", {farView(4)}},
        {"cuioghcopy15_1024", {farView(6)}},
        {"cuioghcopy6_1029", {farView(7)}},
        {"viupgbip_1032", {farView(8)}},
        {"vjhik_1038", {farView(9)}},

        {"cuioghcopy3_817", {twin(6)}},
    };
    for (const int number : {1, 2, 3, 4, 5, 7, 8, 9})
        classes.push_back({numbered("farBalloon", number), {twin(number)}});
    return classes;
}

}  // namespace mossgate::room1
