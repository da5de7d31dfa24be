#pragma once

#include "shell/exit_dialog.h"
#include "shell/games_panel.h"
#include "shell/idle_rule.h"
#include "shell/level_select.h"
#include "shell/music.h"
#include "shell/options_panel.h"
#include "shell/preloader.h"
#include "shell/progress.h"
#include "shell/promotion.h"
#include "shell/room_contract.h"
#include "shell/room_screen.h"
#include "shell/settings.h"

namespace mossgate {

// The root of the game. Its clip's frames are the screens; it leads from one to the next, and joins the shell's parts.
class Mainclass final : public RoomHost {
public:
    static constexpr std::string_view className = "Mainclass";

    // Gives the root its scripts, which run from root.start() on.
    Mainclass(Clip root, Services services, Components components, Settings settings, RoomRegistry rooms);
    // Its handlers point at it.
    Mainclass(const Mainclass&) = delete;
    Mainclass& operator=(const Mainclass&) = delete;

    // ---- For tools

    // The room last created, or null. Its clip is gone once it has been left.
    RoomObject* bgClip() const { return room_.bgClip(); }
    const Progress& progress() const { return progress_; }
    // Passes through the title page and Play to that level, open or not. The room follows after its usual delay.
    void startAtLevel(int level);

    // ---- For rooms

    void setOphide(bool shown) override;
    void hideOptions() override;
    void startTimer(int level) override;
    void scoreFunc(int level) override;
    void incFunc() override;
    void interAdFun() override;
    void onShowInterstitialClick() override;
    void goToScreen(std::string_view label) override;
    double random() override;

private:
    void onScreen(std::string_view label, Handler script);
    void enterTitlePage();
    void enterSummaryPage();
    void armMoreGames();
    void playfun();
    void againfunc();
    void removeEventFun();

    void initFun2();
    void onResize();
    void onActivate();
    void onDeactivate();

    Clip root_;
    Application& application_;
    const Settings settings_;

    Progress progress_;
    Music music_;
    Promotion promotion_;
    IdleRule idleRule_;

    Preloader preloader_;
    LevelSelect levelSelect_;
    RoomScreen room_;
    OptionsPanel options_;
    GamesPanel gamesPanel_;
    ExitDialog exitDialog_;

    // From the title page to the summary page, the music and the idle rule pause with the application.
    bool followsActivation_ = false;
};

}  // namespace mossgate
