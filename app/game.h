#pragma once

#include <set>

#include "app/rooms.h"
#include "app/settings.h"
#include "platform/stage/stage.h"
#include "shell/mainclass.h"
#include "shell/stand_ins/house_ads.h"
#include "shell/stand_ins/rating_dialog.h"

namespace mossgate {

// The whole game, put together and started. A front end gives its stage the time and the input, and draws it.
class Game {
public:
    // The library and the services must outlive the game. Throws ContentError if the library lacks the shell, or
    // anything that the shell looks up as it starts.
    Game(const Library& library, Services services, const Settings& settings = buildSettings(),
         RoomRegistry rooms = allRooms());

    Stage& stage() { return stage_; }
    Mainclass& root() { return root_; }

    // The mismatches between code and content since the last call: the first hundred, though all are logged.
    std::vector<std::string> takeFaults();

    // Refuses a room whose content lacks what the room looks up as its scenes are entered, by a ContentError that
    // names the clip: each room that the library has gained since the last call is tried on a stage of its own, with
    // a host that does nothing. A front end calls it as it starts, and again after each room's bundle that it adds
    // later. Tests of the shell on a bare room leave it out.
    void checkNewRooms();

private:
    void onFault(const std::string& fault);

    const Library& library_;
    RoomRegistry rooms_;
    std::set<std::string> checkedRooms_;
    Application& application_;
    std::vector<std::string> faults_;
    Stage stage_;

    InterstitialCard card_;
    HouseInterstitials firstNetwork_;
    HouseBanners secondNetwork_;
    RatingDialog ratingPrompt_;

    Mainclass root_;
};

}  // namespace mossgate
