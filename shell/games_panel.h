#pragma once

#include "platform/services/services.h"
#include "platform/stage/clip.h"
#include "shell/settings.h"

namespace mossgate {

// The more-games panel: a scrolling list of store links over the title page or the summary page.
class GamesPanel {
public:
    GamesPanel(Application& application, const Settings& settings) : application_(application), settings_(settings) {}

    // Takes on a newly created panel.
    void start(Clip panel);
    void decorefun() const;  // slides it into view

private:
    void closeBtnFun() const;
    void upFun();
    void downFun();
    void scrollTo(double y);
    void endPanFun() { movePanVar_ = false; }
    void linkAddFun(int link) const;

    Application& application_;
    const Settings& settings_;
    Clip panel_;
    Clip list_;
    Clip up_;
    Clip down_;
    bool movePanVar_ = false;  // the list is scrolling
};

}  // namespace mossgate
