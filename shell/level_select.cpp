#include "shell/level_select.h"

#include <algorithm>
#include <array>

namespace mossgate {
namespace {

constexpr int levelsToAPage = 2;
constexpr int pageCount = 3;
constexpr std::array<double, pageCount> pageX{60, -1000, -2000};
constexpr double stripY = -24.9;
constexpr int openFrame = 2;  // of a level button; frame 1 shows it locked

}  // namespace

void LevelSelect::enter(int selectCnt) const {
    const int page = (selectCnt - 1) / levelsToAPage;
    strip().moveTo({pageX.at(page), stripY});
    showArrows(page);
    root_["nextlevel"].onPress([this] { nextfunction(); });
    root_["prevlevel"].onPress([this] { prevlevelfun(); });

    for (int level = 1; level <= selectCnt; ++level) {
        const Clip button = strip()[numbered("levl", level)];
        button.goTo(openFrame);
        button.onPress([this, level] { levelSelected_(level); });
    }
}

void LevelSelect::slideBy(int pages) const {
    // A tween ends exactly on its target, so a strip that is on no page is still sliding.
    const auto resting = std::find(pageX.begin(), pageX.end(), strip().position().x);
    if (resting == pageX.end()) return;
    const int page = static_cast<int>(resting - pageX.begin()) + pages;
    if (page < 0 || page >= pageCount) return;
    showArrows(page);
    strip().tween({.x = pageX[page], .y = stripY}, 1000ms);
}

void LevelSelect::showArrows(int page) const {
    root_["nextlevel"].setVisible(page > 0);
    root_["prevlevel"].setVisible(page < pageCount - 1);
}

}  // namespace mossgate
