#pragma once

#include <string>

// What the game asks of its two advertising networks. No call waits, and a request that fails shows nothing.
namespace mossgate {

// The first network: it loads one interstitial for each request, and reports what becomes of it.
class InterstitialNetwork {
public:
    enum class Event { loaded, failedToLoad, opened, closed, leftApplication };

    class Listener {
    public:
        virtual void onEvent(Event event) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~InterstitialNetwork() = default;

    // Adding the same listener again adds nothing. It must last as long as events can come.
    virtual void addListener(Listener& listener) = 0;
    virtual void loadInterstitial(const std::string& zoneId) = 0;
    virtual void showInterstitial() = 0;  // the one just loaded
};

// The second network: a banner, and interstitials that are loaded ahead of need.
class BannerNetwork {
public:
    enum class Size { smart };  // as wide as the screen
    enum class Place { bottomCentre };

    virtual ~BannerNetwork() = default;

    virtual void setKeys(const std::string& firstUnitId, const std::string& secondUnitId) = 0;
    virtual void showBanner(Size size, Place place) = 0;  // for the rest of the run

    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void cacheInterstitial() = 0;
};

}  // namespace mossgate
