/*
 * Opens the options panel from a room's button and serves the buttons on it. Opening shows the
 * blocker, stops the timer and slides the panel in; closing reverses all three. The menu and
 * level-select buttons change the screen instead, without closing the panel.
 */
#include "shell/options_panel.h"

#include "shell/screens.h"

namespace mossgate {
namespace {

// Both places share their x, so the panel slides straight up and down.
constexpr TweenTo inView{.x = 572.8, .y = 320.45};
constexpr TweenTo outOfView{.x = 572.8, .y = -568.45};
constexpr Millis slideTime = 500ms;

constexpr int soundOnFrame = 1;
constexpr int mutedFrame = 2;

}  // namespace

OptionsPanel::OptionsPanel(Clip root, RoomScreen& room, Music& music, Promotion& promotion, Application& application,
                           const Settings& settings)
    : root_(std::move(root)),
      room_(room),
      music_(music),
      promotion_(promotion),
      application_(application),
      settings_(settings) {}

void OptionsPanel::armButton() const {
    const Clip button = root_["options"];
    button.show();
    button.onClick([this] { optionsFunc(); });
}

void OptionsPanel::optionsFunc() const {
    promotion_.onShowInterstitialClick();
    root_["stopPanel"].show();
    room_.stopTimer();

    panel().tween(inView, slideTime);
    panel()["closeOp"].onClick([this] { closeOptionsPanel(); });
    panel()["menuBtn"].onClick([this] { menuFunc(); });
    panel()["sound"].onClick([this] { muteFunc(); });
    panel()["walk_mc"].onClick([this] { walkFun(); });
    panel()["levelSelectBtn"].onClick([this] { optionsLevSel(); });
    // Needed at each opening, because muting outlasts the room while the panel goes with its
    // screen.
    showSoundState();
}

void OptionsPanel::closeOptionsPanel() const {
    room_.startTimer(room_.lev());
    root_["stopPanel"].hide();
    panel().tween(outOfView, slideTime);
}

void OptionsPanel::menuFunc() const {
    music_.stopAll();  // the title page starts it from the beginning
    root_.goTo(screen::title);
}

void OptionsPanel::optionsLevSel() const {
    // The blocker is still showing here; the script of the next screen hides it.
    root_.goTo(screen::levelSelect);
}

void OptionsPanel::walkFun() const {
    // Levels count from 1 and links from 0, so level 3 opens the link at index 2.
    application_.openLink(settings_.walkthroughLinks.at(room_.lev() - 1));
}

void OptionsPanel::muteFunc() const {
    music_.setMuted(!music_.muted());
    showSoundState();
}

void OptionsPanel::showSoundState() const {
    panel()["sound"].goTo(music_.muted() ? mutedFrame : soundOnFrame);
}

}  // namespace mossgate
