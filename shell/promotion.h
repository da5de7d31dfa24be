#pragma once

#include "platform/services/advertising.h"
#include "platform/services/rating.h"
#include "platform/services/services.h"
#include "shell/settings.h"

namespace mossgate {

// The components from outside the game.
struct Components {
    InterstitialNetwork& firstNetwork;
    BannerNetwork& secondNetwork;
    RatingPrompt& ratingPrompt;
};

// Every call to the advertising networks and the rating prompt. Requests are logged by name, since they may well show
// nothing.
class Promotion final : private InterstitialNetwork::Listener {
public:
    Promotion(Components components, Application& application, const Settings& settings)
        : components_(components), application_(application), settings_(settings) {}

    // Shows the banner and creates the rating prompt, the first time that it is called.
    void mainAdCallFun();
    void handleActivate();

    // Loads an interstitial of the first network, and shows it when it comes.
    void onShowInterstitialClick();
    // Shows the second network's interstitial if one waits, and otherwise only loads one for the next request.
    void interAdFun();

    void offerRating();

private:
    void onEvent(InterstitialNetwork::Event event) override;

    Components components_;
    Application& application_;
    const Settings& settings_;
    bool adCallVar_ = false;
};

}  // namespace mossgate
