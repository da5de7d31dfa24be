#pragma once

#include <emscripten/val.h>

#include "platform/stage/stage.h"

namespace mossgate {

// A stage as the page's scripts see it: plain numbers and objects. Times are in milliseconds.
class StageView {
public:
    // Both must outlive the view.
    StageView(Stage& stage, const Library& library);

    void advanceTo(double time) { stage_.advanceTo(Millis(static_cast<Millis::rep>(time))); }
    double nextDue() const;  // infinity, if nothing is due
    bool animating() const { return stage_.animating(); }

    void press(Point at) { stage_.press(at); }
    void move(Point at) { stage_.move(at); }
    void release(Point at) { stage_.release(at); }
    void cancelPress() { stage_.cancelPress(); }
    void backKey() { stage_.send(StageEvent::backKey); }
    void activate() { stage_.send(StageEvent::activate); }
    void deactivate() { stage_.send(StageEvent::deactivate); }

    Rect screen() const { return stage_.screen(); }
    // The screen at the pictures' own resolution, in pixels: finer shows nothing more.
    Rect finestScreen() const { return Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * screen(); }
    bool handCursor() const { return stage_.handCursor(); }

    // {list, change}: the display list as an array, and the part of the screen where its picture differs from that of
    // the list given last. Null if the list is the same.
    emscripten::val changedList();
    // Where its WebP bytes are, and their checksum: {file, offset, size, checksum}.
    emscripten::val picture(PictureId id) const;

private:
    Stage& stage_;
    const Library& library_;
    std::optional<DisplayList> given_;
};

}  // namespace mossgate
