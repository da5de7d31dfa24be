// The browser's events, as the stage's input. Each function listens until the signal is aborted.

// The first finger, or the mouse with its main button.
export function followPointer(element, stage, loop, signal) {
    const screen = stage.screen();
    const placeOf = (event) => ({
        x: (event.clientX * screen.width) / element.clientWidth,
        y: (event.clientY * screen.height) / element.clientHeight,
    });
    const follow = (type, handler) => {
        const listener = (event) => event.isPrimary && event.button <= 0 && loop.deliver(() => handler(event));
        element.addEventListener(type, listener, { signal });
    };
    follow("pointerdown", (event) => {
        element.setPointerCapture(event.pointerId); // a drag may end outside the window
        stage.press(placeOf(event));
    });
    follow("pointermove", (event) => stage.move(placeOf(event)));
    follow("pointerup", (event) => stage.release(placeOf(event)));
    follow("pointercancel", () => stage.cancelPress());

    // Styles alone do not keep every phone from zooming at a double tap, or from offering a menu at a long one.
    for (const type of ["touchstart", "contextmenu"]) {
        element.addEventListener(type, (event) => event.preventDefault(), { passive: false, signal });
    }
}

// The game stands on an extra entry of the history. Back steps off it without leaving the page, and we step on again.
export function followBackButton(stage, loop, signal) {
    const extra = "mossgate";
    if (history.state !== extra) history.pushState(extra, "");
    const onStep = () => {
        if (history.state === extra) return;
        history.forward(); // browsers would skip an entry that was pushed anew without a tap
        loop.deliver(() => stage.backKey());
    };
    addEventListener("popstate", onStep, { signal });
    signal.addEventListener("abort", () => history.state === extra && history.back());
}

export function followVisibility(stage, loop, signal) {
    const tell = () => {
        if (!document.hidden) return stage.activate();
        stage.cancelPress();
        stage.deactivate();
    };
    document.addEventListener("visibilitychange", () => loop.deliver(tell), { signal });
}
