/*
 * Leads the root clip through its screens and connects the shell's parts. The constructor gives
 * each screen label a script, and goTo() moves between the labels. The title page stops the idle
 * rule and lets music follow the application's activation, Play starts the idle rule, and the
 * summary page ends both. The methods for rooms mostly pass the call on to the part that does the
 * work.
 */
#include "shell/mainclass.h"

#include "shell/screens.h"

namespace mossgate {
namespace {

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// 125 seconds give 02:05, and 6000 give 100:00, as the minutes are not cut to two digits.
std::string minutesAndSeconds(std::int64_t seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace

// Members are built in the order of their declaration in the class, so a part must be declared
// after those it is handed. levelSelect_ comes before room_, but its handler uses room_ only when
// a level is chosen.
Mainclass::Mainclass(Clip root, Services services, Components components, Settings settings, RoomRegistry rooms)
    : root_(std::move(root)),
      application_(services.application),
      settings_(std::move(settings)),
      progress_(services.storage),
      music_(services.sound),
      promotion_(components, application_, settings_),
      idleRule_(root_, promotion_),
      preloader_(application_),
      levelSelect_(root_, [this](int level) { room_.play(level); }),
      room_(root_, std::move(rooms), *this, progress_, application_),
      options_(root_, room_, music_, promotion_, application_, settings_),
      gamesPanel_(application_, settings_),
      exitDialog_(root_["gamesClose_mc"], music_, application_) {
    root_.define("PreloaderClass", [this](Clip clip) { preloader_.start(std::move(clip)); });
    root_.define("gamesPanel", [this](Clip clip) { gamesPanel_.start(std::move(clip)); });

    onScreen(screen::title, [this] { enterTitlePage(); });
    onScreen(screen::levelSelect, [this] { levelSelect_.enter(progress_.selectCnt()); });
    onScreen(screen::room, [this] { options_.armButton(); });
    onScreen(screen::summary, [this] { enterSummaryPage(); });

    root_["stopPanel"].hide();
    initFun2();
}

void Mainclass::startAtLevel(int level) {
    root_.goTo(screen::title);
    // Comes after the title page, whose script stops the idle rule that this starts.
    playfun();
    room_.play(level);
}

// ---- Screens

void Mainclass::onScreen(std::string_view label, Handler script) {
    root_.onFrame(label, [this, script = std::move(script)] {
        root_.stop();
        // The options panel goes with the room's screen even while it is open, but its blocker is on every screen.
        root_["stopPanel"].hide();
        script();
    });
}

void Mainclass::enterTitlePage() {
    promotion_.mainAdCallFun();
    if (music_.muted()) {
        music_.stopAll();
    } else {
        // Has no effect if the track is already playing, so it runs on without a break.
        music_.start();
    }
    idleRule_.stop();
    followsActivation_ = true;
    root_["play_btn"].onPress([this] { playfun(); });
    armMoreGames();
}

void Mainclass::enterSummaryPage() {
    const Progress::Totals totals = progress_.totalScrCalculation();
    root_["totaltime_mc"].setText(minutesAndSeconds(totals.overallTime));
    root_["totalscore_mc"].setText(std::to_string(totals.overallScore));
    root_["Again_btn"].onPress([this] { againfunc(); });
    armMoreGames();
    removeEventFun();
}

void Mainclass::armMoreGames() {
    root_["more_btn"].onClick([this] { gamesPanel_.decorefun(); });
}

void Mainclass::playfun() {
    idleRule_.start();
    root_.goTo(screen::levelSelect);
}

void Mainclass::againfunc() {
    progress_.final_refresh();
    // Clears the playing mark, so that the title page's start() begins the track again.
    music_.stopAll();
    root_.goTo(screen::title);
}

void Mainclass::removeEventFun() {
    // From here on, a return from the background no longer starts the music.
    followsActivation_ = false;
    idleRule_.stop();
    promotion_.offerRating();
}

// ---- The device

void Mainclass::initFun2() {
    application_.keepAwake();
    root_.follow(StageEvent::resize, [this] { onResize(); });
    root_.follow(StageEvent::backKey, [this] { exitDialog_.open(); });
    root_.follow(StageEvent::activate, [this] { onActivate(); });
    root_.follow(StageEvent::deactivate, [this] { onDeactivate(); });
}

void Mainclass::onResize() {
    // Unhooks itself, so only the first resize sets the scale.
    root_.unfollow(StageEvent::resize);
    const Point size = application_.screenSize();
    // Each axis has its own factor, so the stage fills the screen even where the proportions
    // differ: twice the width at the same height gives 2 and 1.
    root_.setScale(size.x / stageRect.width, size.y / stageRect.height);
}

void Mainclass::onActivate() {
    promotion_.handleActivate();
    // The promotion hears of every activation, the rest only between the title and summary pages.
    if (!followsActivation_) return;
    idleRule_.hold(false);
    // Leaves a muted game silent, since start() checks the switch itself.
    music_.start();
}

void Mainclass::onDeactivate() {
    if (!followsActivation_) return;
    idleRule_.hold(true);
    // Also marks the track as not playing, without which start() would do nothing on the return.
    music_.stopAll();
}

// ---- For rooms

void Mainclass::setOphide(bool shown) {
    root_["ophide"].setVisible(shown);
}

void Mainclass::hideOptions() {
    root_["options"].hide();
}

void Mainclass::startTimer(int level) {
    room_.startTimer(level);
}

void Mainclass::scoreFunc(int level) {
    room_.endLevel();
    progress_.scoreFunc(level);
}

void Mainclass::incFunc() {
    // Takes the level from the room screen, where scoreFunc() relies on the number that the room
    // passes.
    progress_.incFunc(room_.lev());
}

void Mainclass::interAdFun() {
    promotion_.interAdFun();
}

void Mainclass::onShowInterstitialClick() {
    promotion_.onShowInterstitialClick();
}

void Mainclass::goToScreen(std::string_view label) {
    root_.goTo(label);
}

double Mainclass::random() {
    return application_.random();
}

}  // namespace mossgate
