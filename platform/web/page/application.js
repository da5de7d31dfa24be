import { onTapEnd } from "./taps.js";

// The game plays on without what a browser lacks or refuses.
const ignore = () => {};

// What the game asks of the device, but for storage and sound: see Application in platform/services/services.h.
export class Application {
    #signal;
    #link = null; // waits for the end of the tap that asked for it
    #tapped = false;

    constructor(signal, { progress, exit }) {
        this.#signal = signal;
        this.progress = progress;
        this.exit = exit;
        onTapEnd(() => this.#useTap(), signal);
        signal.addEventListener("abort", () => document.fullscreenElement && document.exitFullscreen().catch(ignore));
    }

    openLink(url) {
        this.#link = url;
    }

    keepAwake() {
        const signal = this.#signal;
        let lock = null;
        const hold = async () => {
            if (document.hidden || (lock && !lock.released)) return;
            lock = await navigator.wakeLock?.request("screen").catch(ignore);
        };
        hold();
        // The lock is lost whenever the page is hidden, and some browsers grant it only at a tap.
        document.addEventListener("visibilitychange", hold, { signal });
        onTapEnd(hold, signal);
        signal.addEventListener("abort", () => lock?.release());
    }

    architecture() {
        return /arm|aarch|iPhone|iPad/i.test(navigator.platform) ? "ARM" : "x86";
    }

    seed() {
        return crypto.getRandomValues(new Uint32Array(1))[0];
    }

    log(line) {
        console.debug(line);
    }

    // Each of the two uses the tap up.
    #useTap() {
        if (this.#link) {
            open(this.#link, "_blank", "noopener");
            this.#link = null;
        } else if (!this.#tapped) {
            this.#tapped = true;
            // Only in full screen may a page hold the phone sideways, which is how the stage is laid out.
            document.documentElement
                .requestFullscreen?.({ navigationUI: "hide" })
                .then(() => screen.orientation?.lock?.("landscape"))
                .catch(ignore);
        }
    }
}
