// The built site, on a plain static server, in a Chromium that acts as a phone.

import { spawn } from "node:child_process";
import { once } from "node:events";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const project = path.resolve(fileURLToPath(import.meta.url), "../../..");
export const seed = 7;

const stage = { width: 1280, height: 810 };
const device = { viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true };

// Runs in the page before the game, which has no hooks for tests: this takes over the browser's chance, and its clock
// unless the phone keeps real time, and counts what is drawn and played.
function instrument({ seed, realTime }) {
    const probe = (window.probe = { time: 0, frames: 0, drawn: [], music: [] });
    if (!realTime) performance.now = () => probe.time;
    crypto.getRandomValues = (numbers) => numbers.fill(seed);

    const spy = (type, method, note) => {
        const real = type.prototype[method];
        type.prototype[method] = function (...values) {
            note(this, values);
            return real.apply(this, values);
        };
    };
    // A frame clips to the part that it draws anew, then fills it.
    let clip;
    spy(CanvasRenderingContext2D, "rect", (context, [x, y, width, height]) => (clip = width * height));
    spy(CanvasRenderingContext2D, "fillRect", ({ canvas }) => {
        ++probe.frames;
        probe.drawn.push(clip / (canvas.width * canvas.height)); // the share of the canvas
    });
    spy(AudioBufferSourceNode, "start", ({ loop, loopEnd, buffer }) =>
        probe.music.push(loop && loopEnd < buffer.duration ? "loop" : "once"));
    spy(AudioBufferSourceNode, "stop", () => probe.music.push("stop"));
    spy(BaseAudioContext, "decodeAudioData", () => (probe.loaded = true)); // the last thing that loading does
}

// The built site on its server, and a browser. Each phone is a context of it, which ends with phone.close().
export async function openSite() {
    const options = { cwd: `${project}/build/web/site`, stdio: ["ignore", "pipe", "ignore"] };
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1"], options);
    const address = String(await once(server.stdout, "data")).match(/http:[^)]+/)[0];
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" });
    return {
        browser,
        async newPhone({ density = 1, realTime = false } = {}) {
            const context = await browser.newContext({ ...device, deviceScaleFactor: density });
            await context.addInitScript(instrument, { seed, realTime });
            const page = await context.newPage();
            return new Phone(address, page, await context.newCDPSession(page), realTime);
        },
        async close() {
            server.kill();
            await browser.close();
        },
    };
}

// Gives a function that makes a new phone for a test. The server and the browser last as long as the suite.
export function usePhones() {
    let site;
    before(async () => (site = await openSite()));
    after(() => site?.close());
    return async (test, options) => {
        const phone = await site.newPhone(options);
        test.after(() => phone.close());
        return phone;
    };
}

class Phone {
    errors = [];
    log = []; // the game's own
    #address;
    #devtools;
    #realTime;

    constructor(address, page, devtools, realTime) {
        this.#address = address;
        this.page = page;
        this.#devtools = devtools;
        this.#realTime = realTime;
        page.on("pageerror", (error) => this.errors.push(error.message));
        page.on("console", (line) => {
            if (line.type() === "error") this.errors.push(line.text());
            if (line.type() === "debug") this.log.push(line.text());
        });
    }

    // By default the site's own server.
    visit(address = this.#address) {
        return this.page.goto(address);
    }

    close() {
        return this.page.context().close();
    }

    // The clock stands still meanwhile, so the game begins as it does on the desktop: with everything loaded.
    async open() {
        await this.visit();
        await this.loaded();
    }

    loaded() {
        return this.page.waitForFunction(() => window.probe.loaded);
    }

    probe() {
        return this.page.evaluate(() => window.probe);
    }

    async store() {
        return JSON.parse(await this.page.evaluate(() => localStorage.getItem("Mossgate")));
    }

    // Lines of bare input, as `playtest --record` writes them.
    async play(lines) {
        for (const line of lines) {
            const [command, ...words] = line.split(" ");
            await this[command](...words.map(Number));
        }
    }

    wait(time) {
        if (this.#realTime) return this.page.waitForTimeout(time);
        return this.page.evaluate((time) => (window.probe.time += time), time);
    }

    async tap(x, y) {
        await this.press(x, y);
        await this.#touch("touchEnd");
    }

    press(x, y) {
        return this.#touch("touchStart", { x, y });
    }

    move(x, y) {
        return this.#touch("touchMove", { x, y });
    }

    async release(x, y) {
        await this.move(x, y);
        await this.#touch("touchEnd");
    }

    cancel() {
        return this.#touch("touchCancel");
    }

    // The browser's Back. The page steps forward again by itself.
    async key() {
        await this.page.evaluate(() => new Promise((resolve) => {
            addEventListener("popstate", () => history.state && resolve());
            history.back();
        }));
    }

    activate() {
        return this.#setHidden(false);
    }

    deactivate() {
        return this.#setHidden(true);
    }

    // Waits until the canvas shows the game as it is now. The page cannot know that its clock has jumped, so a
    // resize wakes it; twice, since the first frame may be one that it was already decoding.
    async redraw() {
        for (let round = 0; round < 2; ++round) {
            await this.page.evaluate(async () => {
                const before = window.probe.frames;
                dispatchEvent(new Event("resize"));
                while (window.probe.frames === before) await new Promise(requestAnimationFrame);
            });
        }
    }

    async shot(file) {
        await this.redraw();
        return this.page.screenshot({ path: file });
    }

    #touch(type, ...points) {
        const { width, height } = this.page.viewportSize();
        const onScreen = ({ x, y }) => ({ x: (x * width) / stage.width, y: (y * height) / stage.height });
        return this.#devtools.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(onScreen) });
    }

    #setHidden(value) {
        return this.page.evaluate((value) => {
            Object.defineProperty(document, "hidden", { value, configurable: true });
            document.dispatchEvent(new Event("visibilitychange"));
        }, value);
    }
}
