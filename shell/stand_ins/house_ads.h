#pragma once

#include "platform/services/advertising.h"
#include "platform/stage/clip.h"

// The game's own advertisements, in place of the two networks. Without an identifier they show nothing, as a network
// would.
namespace mossgate {

// The card that both networks show. It covers the game until the player closes it.
class InterstitialCard {
public:
    explicit InterstitialCard(Clip card) : card_(std::move(card)) {}

    // Fetches nothing, but takes a moment over it: callers must cope with an answer that comes later.
    Timer load(Handler loaded) const;
    // Showing it while it is up shows no second card; one close then answers every caller.
    void show(Handler closed = {});

private:
    void close();

    Clip card_;
    std::vector<Handler> waiting_;
};

class HouseInterstitials final : public InterstitialNetwork {
public:
    explicit HouseInterstitials(InterstitialCard& card) : card_(card) {}

    void addListener(Listener& listener) override;
    void loadInterstitial(const std::string& zoneId) override;
    void showInterstitial() override;

private:
    void report(Event event) const;

    InterstitialCard& card_;
    std::vector<Listener*> listeners_;
    bool loaded_ = false;
};

// The first key is the banner's, the second the interstitials'.
class HouseBanners final : public BannerNetwork {
public:
    HouseBanners(Clip banner, InterstitialCard& card) : banner_(std::move(banner)), card_(card) {}

    void setKeys(const std::string& firstUnitId, const std::string& secondUnitId) override;
    void showBanner(Size size, Place place) override;
    bool isInterstitialReady() const override { return ready_; }
    void showInterstitial() override;
    void cacheInterstitial() override;

private:
    Clip banner_;
    InterstitialCard& card_;
    bool hasBannerKey_ = false;
    bool hasInterstitialKey_ = false;
    Timer loading_;
    bool ready_ = false;
};

}  // namespace mossgate
