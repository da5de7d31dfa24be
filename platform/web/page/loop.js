// Gives the stage the time and draws what has changed. While nothing moves it sleeps until the next input or timer.
export class Loop {
    #stage;
    #canvas;
    #signal;
    #onFailure;
    #start = performance.now();
    #list = [];
    #stale = false; // the canvas has lost its picture, or its size
    #turning = false; // a turn is under way, or waits for the display
    #woken = false; // during that turn, so another must follow
    #alarm;

    constructor(stage, canvas, signal, onFailure) {
        this.#stage = stage;
        this.#canvas = canvas;
        this.#signal = signal;
        this.#onFailure = onFailure;
        canvas.onStale(() => {
            this.#stale = true;
            this.#wake();
        }, signal);
    }

    // Resolves when the first picture is drawn.
    start() {
        this.#turning = true;
        return this.#turn();
    }

    // Runs an input's handler, once the stage has caught up with the clock.
    deliver(input) {
        this.#advance();
        input();
        this.#wake();
    }

    #advance() {
        this.#stage.advanceTo(this.#now());
    }

    #now() {
        return performance.now() - this.#start;
    }

    #wake() {
        this.#woken = true;
        if (this.#turning) return;
        this.#turning = true;
        clearTimeout(this.#alarm);
        requestAnimationFrame(() => this.#turn().catch(this.#onFailure));
    }

    async #turn() {
        if (this.#signal.aborted) return;
        this.#woken = false;
        this.#advance();
        await this.#present();
        this.#turning = false;

        const delay = this.#stage.nextDue() - this.#now();
        if (this.#woken || this.#stage.animating()) this.#wake();
        else if (delay < Infinity) this.#alarm = setTimeout(() => this.#wake(), Math.ceil(delay));
    }

    async #present() {
        this.#canvas.showHand(this.#stage.handCursor());
        const changed = this.#stage.changedList();
        if (!changed && !this.#stale) return;
        this.#list = changed?.list ?? this.#list;
        const change = this.#stale ? undefined : changed.change; // a stale canvas is drawn anew
        this.#stale = false;
        await this.#canvas.draw(this.#list, change);
    }
}
