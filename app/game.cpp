#include "app/game.h"

#include <utility>

namespace mossgate {
namespace {

constexpr std::size_t faultsKept = 100;  // a player's front end never takes them

// The shell of a room that is only being tried: whatever the room asks of it comes to nothing.
class IdleHost : public RoomHost {
public:
    void setOphide(bool) override {}
    void hideOptions() override {}
    void startTimer(int) override {}
    void scoreFunc(int) override {}
    void incFunc() override {}
    void interAdFun() override {}
    void onShowInterstitialClick() override {}
    void goToScreen(std::string_view) override {}
    double random() override { return 0; }
};

}  // namespace

Game::Game(const Library& library, Services services, const Settings& settings, RoomRegistry rooms)
    : library_(library),
      rooms_(rooms),
      application_(services.application),
      stage_(library, Mainclass::className, [this](const std::string& fault) { onFault(fault); }),
      card_(stage_.root()["interstitial_mc"]),
      firstNetwork_(card_),
      secondNetwork_(stage_.root()["banner_mc"], card_),
      ratingPrompt_(stage_.root()["rate_mc"], services, settings.ratingLink, settings.version),
      root_(stage_.root(), services, {firstNetwork_, secondNetwork_, ratingPrompt_}, settings, std::move(rooms)) {
    stage_.root().start();
    stage_.resize(application_.screenSize());
    // What the shell looks up as it is put together, its screens' labels among them, it reads for the whole run.
    if (!faults_.empty()) throw ContentError(faults_.front());
}

void Game::checkNewRooms() {
    for (const auto& [className, create] : rooms_) {
        const Symbol* symbol = library_.find(className);
        if (!symbol || !checkedRooms_.insert(className).second) continue;
        std::vector<std::string> faults;
        {
            const Stage trial(library_, className, [&](const std::string& fault) { faults.push_back(fault); });
            IdleHost host;
            const std::unique_ptr<RoomObject> room = create(host, trial.root());
            trial.root().start();
            for (const auto& [label, frame] : symbol->labels) trial.root().enter(label);
        }
        if (!faults.empty()) throw ContentError(faults.front());
    }
}

std::vector<std::string> Game::takeFaults() {
    return std::exchange(faults_, {});
}

void Game::onFault(const std::string& fault) {
    application_.log(fault);
    if (faults_.size() < faultsKept) faults_.push_back(fault);
}

}  // namespace mossgate
