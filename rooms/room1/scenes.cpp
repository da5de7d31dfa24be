// Two walls and their close-ups. There is no back stack: Back goes straight to the close-up's wall.

#include "rooms/room1/tables.h"
#include "rooms/widgets/exit_animation.h"

namespace mossgate::room1 {
namespace {

constexpr int closeUpCount = 40;

// The others belong to "pg2".
const std::set<int> closeUpsOfPg1{1, 2, 9, 13, 14, 15, 16, 17, 18, 19, 22, 25, 29, 33, 34, 35, 36, 37};

struct HotSpot {
    std::string name;
    int leadsTo;  // a close-up's number
};
using HotSpots = std::vector<HotSpot>;

// Adds "hit1", "hit2" and so on, each followed by the suffix, to the hot spots with names of their own.
HotSpots hits(const std::string& suffix, const std::vector<int>& closeUps, HotSpots spots = {}) {
    int number = 0;
    for (const int closeUp : closeUps) spots.push_back({numbered("hit", ++number) + suffix, closeUp});
    return spots;
}

const std::map<std::string, HotSpots> hotSpots{
    {"pg1", hits("", {16, 34, 17, 19, 22, 25, 29, 9, 25, 25, 2, 18, 13, 16})},
    {"pg2", hits("", {30, 26, 30, 7, 10, 27, 12, 4, 20, 6, 5, 24, 23, 21, 31, 31, 3})},
    {"s25", hits("s25", {22, 29, 9, 19, 18, 2, 13}, {{"hitv4", 35}, {"hitv5", 37}})},
    {"s30", hits("s30", {26, 7, 10, 27, 12, 4, 6, 3, 24, 23, 20}, {{"hitv1", 39}, {"hitv2", 38}})},
    {"s31", hits("s31", {27, 12, 4, 20, 3, 6, 24, 23, 21}, {{"hitv31", 40}})},
    {"s34", hits("s34", {33, 16, 19, 29}, {{"hitv3", 36}})},
    {"s2", {{"hits2", 1}}},
    {"s7", {{"hits7", 8}}},
    {"s10", {{"hits10", 11}}},
    {"s13", {{"hits13", 14}}},
    {"s16", {{"hitvs16", 36}}},
    {"s27", {{"hits27", 28}}},
};

// A hot spot arms those of the close-up that it leads to. So after a jump they are dead, and show no lens.
void armHotSpots(const Cue& cue) {
    const auto found = hotSpots.find(std::string(cue.room.clip().label()));
    if (found == hotSpots.end()) return;
    for (const HotSpot& spot : found->second) {
        onPress(spot.name, {goTo(numbered("s", spot.leadsTo)), armHotSpots})(cue);
        cue[spot.name].find("lens").show();
    }
}

Steps returnTo(const std::string& wall) {
    return {[](const Cue& cue) { cue.roomAs<Level1>().endSelection(); }, goTo(wall)};
}

// The things that lie about show in every scene whose camera catches them.
void mirrorLooseItems(const Cue& cue) {
    for (const int item : {duck, giraffe, rabbit, elephant, tortoise, whale, musicBox, bottle, basket, spottedEgg}) {
        if (cue.room.has(taken(item))) cue.self.find(numbered("object", item)).hide();
    }
}

// The room start. The player may have turned to the other wall before it runs.
void initfunction1(const Cue& cue) {
    when(inScene("pg1"), {armHotSpots})(cue);
    cue["invent_mc"].hide();
    cue.room.startGame();
}

std::map<std::string, Steps> scripts() {
    // This way to the snail's balloon and back leaves the selection alone.
    const Steps hitbafunc{goTo("s25"), onPress("back_btn", {goTo("pg1")})};
    const Flag snailPopped = popped(2);
    const Step opendoorfn = when(doorUnlocked && taken(fullBasket), {discard(fullBasket), goTo("doorpagee")});
    return {
        {"pg1",
         {show("time_txt"), show("time_mc"), later(0ms, {initfunction1}), onPress("backbutton", returnTo("pg2")),
          mirrorLooseItems, onPress("hitba", hitbafunc), when(!snailPopped, {hide("hitba")})}},
        {"pg2", {hide("name_mc"), armHotSpots, mirrorLooseItems, onPress("pre_btn", returnTo("pg1"))}},

        // Things that lie about.
        {"s16", {offer({basket})}},
        {"s17", {offer({whale})}},
        {"s18", {offer({tortoise})}},
        {"s19", {offer({duck, spottedEgg})}},
        {"s20", {offer({elephant})}},
        {"s21", {offer({rabbit, musicBox}), set(moonSeen)}},
        {"s22", {offer({bottle})}},
        {"s26", {offer({giraffe})}},

        // Clues.
        {"s3", {set(puppetsSeen)}},
        {"s5", {set(storySeen)}},
        {"s12", {set(sheepSeen)}},
        {"s29", {set(traySeen)}},

        // A finished puzzle's close-up is closed for good.
        {"s2", {when(gardenWhole, {hide("hits2")})}},
        {"s7", {when(pianoOpen, {hide("hits7")})}},
        {"s10", {when(wardrobeOpen, {hide("hits10")})}},
        {"s27", {when(arkFull, {hide("hits27")})}},

        {"s33", {onPress("opendoor", {opendoorfn}), when(!doorUnlocked, {hide("opendoor")})}},
        {"doorpagee", {endLevel}},
    };
}

}  // namespace

void addScenes(Room& room) {
    onFrame(1, {goTo("pg1")})(room.cue());
    // Back is armed by the scene, not by the way in, since a delayed jump can come from anywhere.
    for (int number = 1; number <= closeUpCount; ++number) {
        const Steps back = returnTo(closeUpsOfPg1.count(number) > 0 ? "pg1" : "pg2");
        room.onScene(numbered("s", number), {show("back_btn"), onPress("back_btn", back), mirrorLooseItems});
    }
    for (const auto& [scene, steps] : scripts()) room.onScene(scene, steps);
}

}  // namespace mossgate::room1
