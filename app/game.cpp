#include "app/game.h"

#include <utility>

namespace mossgate {
namespace {

constexpr std::size_t faultsKept = 100;  // a player's front end never takes them

}  // namespace

Game::Game(const Library& library, Services services, const Settings& settings, RoomRegistry rooms)
    : application_(services.application),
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

std::vector<std::string> Game::takeFaults() {
    return std::exchange(faults_, {});
}

void Game::onFault(const std::string& fault) {
    application_.log(fault);
    if (faults_.size() < faultsKept) faults_.push_back(fault);
}

}  // namespace mossgate
