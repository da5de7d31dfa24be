#pragma once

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

private:
    void onFault(const std::string& fault);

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
