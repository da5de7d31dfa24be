/*
 * Drives a Player through scripts and checks when the game asks for an advertisement or a rating,
 * and what then shows. The device records the calls that the game makes. Each `expect calls` names
 * what was called since the check before it, so one without names means that the game stayed
 * silent. The rating tests also share a MemoryStorage between players, which is how they restart
 * the game.
 */
#include "bare_room.h"

namespace mossgate {
namespace {

Player::Options withIdentifiers(int level) {
    Player::Options options = withBareRooms(level);
    options.settings.interstitialZoneId = "zone";
    options.settings.firstUnitId = "banner";
    options.settings.secondUnitId = "interstitial";
    return options;
}

// The minute counts foreground time since the last press or request. The press after 51000 ms
// starts it afresh, or a request would come 9000 ms later. Time in the background does not count:
// 30000 ms before deactivate and 30000 ms after activate make the minute, whatever the 300000 ms
// between. Before play_btn and back at the menu, two minutes pass without a request.
TEST(IdleRule, AsksAfterEachMinuteWithoutAPressInTheForeground) {
    Player player(withBareRooms(0));
    play(player, R"(
        settle; expect called playMusic; wait 120000; expect calls

        tap play_btn
        wait 59999; expect calls; wait 1; expect calls onShowInterstitialClick
        wait 59999; expect calls; wait 1; expect calls onShowInterstitialClick

        wait 51000; tap 5 5
        wait 59999; expect calls; wait 1; expect calls onShowInterstitialClick

        wait 30000; deactivate; wait 300000; activate; expect calls stopAll playMusic
        wait 29999; expect calls; wait 1; expect calls onShowInterstitialClick

        touch coml.comlevel.levl3 options optionsPanel.menuBtn; expect called playMusic
        wait 120000; expect calls)");
}

TEST(IdleRule, EndsOnTheSummaryPage) {
    Player player(withBareRooms(5));
    // The two minutes leave room for two more requests, so the exact list proves that the rule no
    // longer runs here.
    play(player, "touch door; wait 120000; expect calls onShowInterstitialClick showRatePrompt");
}

TEST(Advertising, ShowsNothingWithoutIdentifiers) {
    Player::Options options = withBareRooms(1);
    options.settings = {};
    Player player(options);
    play(player, R"(
        touch puzzle puzzle options; expect calls interAdFun interAdFun onShowInterstitialClick
        expect not visible banner_mc; expect not visible interstitial_mc)");
}

// A puzzle press asks through interAdFun, which shows the card on the second of three presses. The
// options and the door ask through onShowInterstitialClick and get the card both times. While the
// card is up, what lies under it takes no press, so it must be closed before the script goes on.
TEST(Advertising, TheFirstNetworkShowsEveryRequestAndTheSecondEveryOther) {
    Player player(withIdentifiers(1));
    play(player, R"(
        expect visible banner_mc
        touch puzzle; expect not visible interstitial_mc
        touch puzzle; expect not live door; touch interstitial_mc.close_btn
        touch puzzle; expect not visible interstitial_mc

        touch options; expect not live optionsPanel.closeOp; touch interstitial_mc.close_btn optionsPanel.closeOp
        touch door interstitial_mc.close_btn; expect live coml.comlevel.levl3; expect visible banner_mc)");
}

TEST(Advertising, TheStandInReportsEachEventOnce) {
    using Event = InterstitialNetwork::Event;
    struct : InterstitialNetwork::Listener {
        std::vector<Event> events;
        void onEvent(Event event) override { events.push_back(event); }
    } listener;
    Player player(withBareRooms(1));
    InterstitialCard card(player.find("interstitial_mc"));
    HouseInterstitials network(card);
    network.addListener(listener);
    // The same listener is added twice on purpose: it must still hear each event once.
    network.addListener(listener);

    network.loadInterstitial("");
    // Showing after the failed load must neither open the card nor add an event to the list below.
    network.showInterstitial();
    play(player, "settle; expect not visible interstitial_mc");
    network.loadInterstitial("zone");
    play(player, "settle");
    network.showInterstitial();
    play(player, "tap interstitial_mc.close_btn");
    EXPECT_THAT(listener.events,
                testing::ElementsAre(Event::failedToLoad, Event::loaded, Event::opened, Event::closed));
}

TEST(Rating, IsSetUpOnceAndToldOfLaunchesOnlyOnArm) {
    Player player(withBareRooms(0));
    player.device().processor = "ARM";
    play(player, R"(
        activate; settle; expect calls showBanner createRatePrompt playMusic
        touch play_btn coml.comlevel.levl3 options optionsPanel.menuBtn
        expect calls onShowInterstitialClick stopAll playMusic
        activate; expect calls ratePromptLaunch)");
    // The processor is read at each activation and not kept from the set-up, so the same player
    // stops reporting launches.
    player.device().processor = "x86";
    play(player, "activate; expect calls");
}

TEST(Rating, RemembersItsAnswerApartFromTheSavedGame) {
    const struct {
        std::string button;
        std::string label;
        bool opensLink;
        bool asksAgain;
        bool asksInNextVersion;
    } answers[] = {
        {"rate_mc.rate_btn", "Rate Now", true, false, true},
        {"rate_mc.later_btn", "Ask Me Later", false, true, true},
        {"rate_mc.never_btn", "Don't ask again", false, false, false},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.label);
        MemoryStorage storage;
        Player::Options options = withBareRooms(5, &storage);
        // Builds a second player on the same storage. It captures `options` by reference, so it
        // sees the version raised further down.
        const auto asksAfterRestart = [&] {
            Player restarted(options);
            play(restarted, "touch door");
            return restarted.find("rate_mc").visible();
        };

        Player player(options);
        play(player, "touch door; expect text rate_mc.message_txt Please rate my app!; expect not live Again_btn");
        EXPECT_EQ(player.find(answer.button + ".label_txt").text(), answer.label);
        play(player, "tap " + answer.button + "; expect live Again_btn");
        EXPECT_EQ(player.device().calls.back() == "openLink " + options.settings.ratingLink, answer.opensLink);
        EXPECT_FALSE(storage.texts.contains("Mossgate"));

        EXPECT_EQ(asksAfterRestart(), answer.asksAgain);
        // The same version has to be tried first. A given rating holds until the next version, a
        // refusal outlasts it, and a delay holds for neither.
        ++options.settings.version;
        EXPECT_EQ(asksAfterRestart(), answer.asksInNextVersion);
    }
}

}  // namespace
}  // namespace mossgate
