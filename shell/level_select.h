#pragma once

#include "platform/stage/clip.h"

namespace mossgate {

// The level-select page: a strip of level buttons, two to a page, and the arrows that slide it.
class LevelSelect {
public:
    LevelSelect(Clip root, std::function<void(int level)> levelSelected)
        : root_(std::move(root)), levelSelected_(std::move(levelSelected)) {}

    // Opens levels 1 to selectCnt, and shows the page of the last of them.
    void enter(int selectCnt) const;

private:
    void nextfunction() const { slideBy(-1); }  // towards the first page, whatever its name suggests
    void prevlevelfun() const { slideBy(+1); }
    void slideBy(int pages) const;
    void showArrows(int page) const;
    Clip strip() const { return root_["coml.comlevel"]; }

    Clip root_;
    std::function<void(int level)> levelSelected_;
};

}  // namespace mossgate
