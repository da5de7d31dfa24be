#include <algorithm>

#include "rooms/room5/tables.h"
#include "rooms/widgets/exit_animation.h"

namespace mossgate::room5 {
namespace {

// The first entry after the lock is solved leads on into the hollow.
Steps oak() {
    return {linkUntil(oakUnlocked, "zss9", "zoom22"), when(oakEntered, {send("tree1.tr", 4)}),
            when(oakUnlocked && !Condition(oakEntered), {send("tree1.tr", 3), set(oakEntered)})};
}

// The ring that lifts the lock's cover shows once the moon and the sun have been found.
Steps gate() {
    return {onClick("zss111", {hide("zss111"), set(gateUncovered), send("place20", 2)}), hide("zss111"),
            when(Condition(th(moon)) && th(jewelledEgg) && th(sun), {show("zss111")}),
            when(gateUncovered, {hide("zss111"), send("place20", 2)})};
}

}  // namespace

Navigation::Values navigation() {
    Navigation::Values values{
        .bg1array = {"zoom1",  "zoom2",  "zoom5",  "zoom8",  "zoom11", "zoom17", "zoom20", "zoom24", "zoom26",
                     "zoom29", "zoom30", "zoom39", "zoom41", "zoom42", "zoom43", "zoom44", "zoom45", "zoom46",
                     "zoom47", "zoom48", "zoom49", "zoom50", "zoom59", "zoom58", "zoom53", "zoom40"},
        .scenes = {
            {mainView},
            {"zoom2", {linkUntil(chestOpen, "zss1", "zoom3")}},
            {"zoom3", {}, "zoom2"},
            {"zoom8", {linkUntil(shedOpen, "zss3", "zoom9"), offer({matches})}},
            {"zoom9", {}, "zoom8"},
            {"zoom11", {set(jamSeen)}},
            {"zoom17", {offer({leafPress})}},
            {"zoom20", oak()},
            {"zoom22", {}, "zoom20"},
            {"zoom24", {offer({hammer})}},
            {"zoom42", {offer({wateringCan})}},
            {"zoom53", {link("zss11", "zoom54")}},
            {"zoom54", {}, "zoom53"},
            {"zoom59", gate()},
            {"zoom61", {beginEnding, hide("back_btn"), play("fdoor.fd", 2)}},

            // Each of these is entered once, so it cannot be left until it is empty.
            {"zoom23", {offer({sack}), hide("back_btn")}},
            {"zoom27", {offer({gardenFork, basket}), hide("back_btn")}},

            // The shed.
            {"zoom10",
             {link("zss4", "zoom13"), link("zss5", "zoom33"), link("zss6", "zoom51"), link("zss7", "zoom52"),
              link("zss8", "zoom56")},
             "zoom8"},
            {"zoom13", {}, "zoom10"},
            {"zoom33", {linkUntil(lockedCupboardOpen, "zss10", "zoom37"), offer({hen}, "cup")}, "zoom10"},
            {"zoom37", {}, "zoom33"},
            {"zoom51", {}, "zoom10"},
            {"zoom52", {}, "zoom10"},
            {"zoom56", {}, "zoom10"},
        }};
    // In the other close-ups of the main view, the clips look after themselves.
    for (const std::string_view label : values.bg1array) {
        const auto listed = [&](const Scene& scene) { return scene.label == label; };
        if (std::none_of(values.scenes.begin(), values.scenes.end(), listed)) values.scenes.push_back({label});
    }
    return values;
}

std::map<int, Steps> afterPickUp() {
    const Step leaveNiche = when(Condition(th(gardenFork)) && th(basket), {show("back_btn")});
    return {{sack, {show("back_btn")}},
            {gardenFork, {leaveNiche}},
            {basket, {leaveNiche}},
            {hareKey, {offer({moon}, "place14")}},  // it hangs in front of the moon
            {moon, {send("place14", 6)}}};
}

}  // namespace mossgate::room5
