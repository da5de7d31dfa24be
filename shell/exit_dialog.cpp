/*
 * Brings the dialog into view with its buttons armed, then either quits or fades it out and parks
 * it elsewhere.
 */
#include "shell/exit_dialog.h"

namespace mossgate {
namespace {

constexpr Point inView{612, 390};
constexpr Point outOfView{612, 1500};

}  // namespace

void ExitDialog::open() const {
    dialog_.stopTween();  // a fade still under way would hide it again
    // An earlier fade has left it at 0.
    dialog_.setAlpha(1);
    dialog_.show();
    dialog_.moveTo(inView);
    dialog_["yes_btn"].onPress([this] { yesFunclose1(); });
    dialog_["no_btn"].onPress([this] { noFunclose1(); });
}

void ExitDialog::yesFunclose1() const {
    music_.stopAll();
    application_.exit();
}

void ExitDialog::noFunclose1() const {
    // Disarmed before the fade, so that no second answer comes in during its 700 ms.
    dialog_["yes_btn"].disarm();
    dialog_["no_btn"].disarm();
    dialog_.tween({.alpha = 0}, 700ms, [this] {
        dialog_.hide();
        dialog_.moveTo(outOfView);
    });
}

}  // namespace mossgate
