/*
 * Passes the game's requests for a banner, interstitials and a rating to the components it was
 * given. mainAdCallFun has to come before handleActivate, which does nothing until the keys are
 * set and the prompt is created. The first network answers a request later, through onEvent, while
 * the second is asked on the spot whether an interstitial is ready.
 */
#include "shell/promotion.h"

#include <utility>

namespace mossgate {
namespace {

constexpr const char* ratingTitle = "Rate This App";

}  // namespace

void Promotion::mainAdCallFun() {
    // The flag is set before the work starts, so a repeated call ends here; handleActivate reads
    // the same flag.
    if (std::exchange(adCallVar_, true)) return;

    application_.log("showBanner");
    components_.secondNetwork.setKeys(settings_.firstUnitId, settings_.secondUnitId);
    components_.secondNetwork.showBanner(BannerNetwork::Size::smart, BannerNetwork::Place::bottomCentre);

    application_.log("createRatePrompt");
    components_.ratingPrompt.create({.applicationId = "",
                                     .title = ratingTitle,
                                     .message = "If you like this app, please rate it!",
                                     .rateLabel = "Rate Now",
                                     .laterLabel = "Ask Me Later",
                                     .neverLabel = "Don't ask again",
                                     .thresholds = {0, 6, 0}});
}

void Promotion::handleActivate() {
    if (!adCallVar_ || application_.architecture() != "ARM") return;
    application_.log("ratePromptLaunch");
    components_.ratingPrompt.applicationLaunched();
    application_.keepAwake();
}

void Promotion::onShowInterstitialClick() {
    application_.log("onShowInterstitialClick");
    // Before the load, since a network may report within that call, as HouseInterstitials does for
    // an empty zone. It also ignores a listener that it already has, so repeated clicks add none.
    components_.firstNetwork.addListener(*this);
    components_.firstNetwork.loadInterstitial(settings_.interstitialZoneId);
}

void Promotion::onEvent(InterstitialNetwork::Event event) {
    // Showing from inside the report brings a nested onEvent with `opened`, which falls through
    // here, as do `closed` and `failedToLoad`.
    if (event == InterstitialNetwork::Event::loaded) components_.firstNetwork.showInterstitial();
}

void Promotion::interAdFun() {
    application_.log("interAdFun");
    BannerNetwork& network = components_.secondNetwork;
    if (network.isInterstitialReady()) {
        network.showInterstitial();
    } else {
        network.cacheInterstitial();
    }
}

void Promotion::offerRating() {
    if (components_.ratingPrompt.currentVersionRated()) return;
    application_.log("showRatePrompt");
    components_.ratingPrompt.show(ratingTitle, "Please rate my app!");
}

}  // namespace mossgate
