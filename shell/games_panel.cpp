/*
 * Slides a panel of store links in and out, and scrolls its list by one row at a press. start()
 * must come first, as it takes on the clips that the other methods use. upFun() and downFun() read
 * the list's y, scroll through scrollTo() and show or hide the arrows, while movePanVar_ bars a
 * new scroll until the tween has ended.
 */
#include "shell/games_panel.h"

namespace mossgate {
namespace {

constexpr double inViewY = 364;
constexpr double outOfViewY = 1500;
constexpr Millis slideTime = 700ms;

// The list's y at a press decides whether it scrolls, and whether that was the arrow's last step.
constexpr double rowHeight = 162;
constexpr double upLimit = -1000;
constexpr double lastStepUp = -900;
constexpr double downLimit = 1030;
constexpr double lastStepDown = 1000;

}  // namespace

void GamesPanel::start(Clip panel) {
    panel_ = std::move(panel);
    list_ = panel_["clip_mc"];
    up_ = panel_["up_mc"];
    down_ = panel_["down_mc"];
    // The old panel may have gone in the middle of a scroll, before endPanFun() was called.
    movePanVar_ = false;

    up_.onPress([this] { upFun(); });
    down_.onPress([this] { downFun(); });
    for (const Clip& arrow : {up_, down_}) arrow.tweenToAndFro({.scale = 1.2}, 500ms, 200ms);
    down_.hide();

    for (int link = 1; link <= storeLinkCount; ++link) {
        list_[numbered("link", link)].onPress([this, link] { linkAddFun(link); });
    }
    panel_["close_mc"].onPress([this] { closeBtnFun(); });
}

void GamesPanel::decorefun() const {
    panel_.tween({.y = inViewY}, slideTime);
}

void GamesPanel::closeBtnFun() const {
    panel_.tween({.y = outOfViewY}, slideTime);
}

void GamesPanel::upFun() {
    const double y = list_.position().y;
    if (y > upLimit && !movePanVar_) {
        down_.show();
        scrollTo(y - rowHeight);
    }
    // Tests the y from before the scroll: a press at -950 still scrolls, to -1112, and hides this
    // arrow.
    if (y < lastStepUp) {
        down_.show();
        up_.hide();
    }
}

void GamesPanel::downFun() {
    const double y = list_.position().y;
    if (y < downLimit && !movePanVar_) {
        up_.show();
        scrollTo(y + rowHeight);
    }
    if (y > lastStepDown) {
        up_.show();
        down_.hide();
    }
}

void GamesPanel::scrollTo(double y) {
    movePanVar_ = true;
    list_.tween({.y = y}, 500ms, [this] { endPanFun(); });
}

void GamesPanel::linkAddFun(int link) const {
    // Links are numbered from 1, but the list starts at 0.
    application_.openLink(settings_.storeLinks.at(link - 1));
}

}  // namespace mossgate
