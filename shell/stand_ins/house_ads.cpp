/*
 * Plays both networks with one shared card. A load answers after a short delay by setting a flag,
 * and a show uses that flag up, so each interstitial shown needs a load of its own. The first
 * network reports each step to its listeners; the second only keeps its readiness to be asked for.
 */
#include "shell/stand_ins/house_ads.h"

#include <algorithm>
#include <utility>

namespace mossgate {

// ---- The card

Timer InterstitialCard::load(Handler loaded) const {
    return card_.after(300ms, std::move(loaded));
}

void InterstitialCard::show(Handler closed) {
    if (closed) waiting_.push_back(std::move(closed));
    card_.show();
    card_["close_btn"].onClick([this] { close(); });
}

void InterstitialCard::close() {
    card_.hide();
    // The list is emptied before the handlers run, so one that shows the card again joins a fresh
    // list instead of changing the one being walked.
    for (const Handler& closed : std::exchange(waiting_, {})) closed();
}

// ---- The first network

void HouseInterstitials::addListener(Listener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void HouseInterstitials::loadInterstitial(const std::string& zoneId) {
    // This failure is reported before the call returns, unlike a successful load.
    if (zoneId.empty()) {
        report(Event::failedToLoad);
        return;
    }
    card_.load([this] {
        loaded_ = true;
        report(Event::loaded);
    });
}

void HouseInterstitials::showInterstitial() {
    if (!std::exchange(loaded_, false)) return;
    card_.show([this] { report(Event::closed); });
    report(Event::opened);
}

void HouseInterstitials::report(Event event) const {
    // The copy lets a listener add another.
    for (Listener* listener : std::vector(listeners_)) listener->onEvent(event);
}

// ---- The second network

void HouseBanners::setKeys(const std::string& firstUnitId, const std::string& secondUnitId) {
    hasBannerKey_ = !firstUnitId.empty();
    hasInterstitialKey_ = !secondUnitId.empty();
}

// The content draws the banner in the one size and place that there is.
void HouseBanners::showBanner(Size, Place) {
    // Reads the key flag as it is now, so setKeys has to come first.
    banner_.setVisible(hasBannerKey_);
}

void HouseBanners::showInterstitial() {
    if (std::exchange(ready_, false)) card_.show();
}

void HouseBanners::cacheInterstitial() {
    // At most one interstitial waits or is on its way; further requests change nothing.
    if (!hasInterstitialKey_ || ready_ || loading_.running()) return;
    loading_ = card_.load([this] { ready_ = true; });
}

}  // namespace mossgate
