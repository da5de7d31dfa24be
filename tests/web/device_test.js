import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertSame, assertShows, folderFor, playtest, record, walkthrough } from "./desktop.js";
import { usePhones } from "./phone.js";

const toTitle = ["until screen playPage", "settle"];
const toRoom = [...toTitle, "touch play_btn", "touch coml.comlevel.levl3"];

describe("the page", () => {
    const newPhone = usePhones();

    it("fetches at most 1 MB before the preloader, which waits for the rest of at most 20", async (test) => {
        const phone = await newPhone(test);
        const bytes = { early: 0, late: 0 };
        let openGate;
        const gate = new Promise((resolve) => (openGate = resolve));
        await phone.page.route("**", async (route) => {
            const late = !route.request().isNavigationRequest() && (await phone.probe()).frames > 0;
            if (late) await gate;
            const response = await route.fetch();
            const { length } = await response.body();
            bytes[late ? "late" : "early"] += length;
            await route.fulfill({ response });
        });
        await phone.visit();
        await phone.page.waitForFunction(() => window.probe.frames > 0);
        await phone.wait(60_000);
        await phone.redraw();
        assert.deepEqual(phone.log, [], "the title page came too soon");

        openGate();
        await phone.loaded();
        // Nothing but the page's own alarm brings the title page, which logs its request for a banner.
        await Promise.all([phone.page.waitForEvent("console"), phone.wait(10_000)]);
        assert.equal(phone.log[0], "showBanner");
        test.diagnostic(`${bytes.early} bytes before the preloader, ${bytes.early + bytes.late} in all`);
        assert.ok(bytes.early <= 1e6, "too much comes before the preloader");
        assert.ok(bytes.early + bytes.late <= 20e6, "the download is over 20 MB: the pictures must get lighter");
    });

    it("offers another try when a download fails", async (test) => {
        const failures = {
            "**/loop.js": (route) => route.abort(),
            "**/mossgate.wasm.0.bin": (route) => route.fulfill({ status: 404 }),
            "**/shell.pack.0.bin": (route) => route.fulfill({ body: Buffer.alloc(128 * 1024) }),
            "**/shell.pack.2.bin": (route) => route.fulfill({ body: "cut short" }),
            "**/room2.pack.5.bin": async (route) => {
                const body = await (await route.fetch()).body();
                body[1000] ^= 4;
                await route.fulfill({ body });
            },
            "**/bgSound.mp3.1.bin": (route) => route.abort(),
        };
        for (const [file, fail] of Object.entries(failures)) {
            const phone = await newPhone(test);
            await phone.page.route(file, fail, { times: 1 });
            await phone.visit();
            await phone.page.getByRole("button", { name: "Try again" }).tap({ timeout: 20_000 });
            await phone.loaded();
            assert.ok(await phone.page.getByRole("alert").isHidden(), file);
        }
    });

    it("fills the screen no finer than its pictures, follows a rotation, draws nothing at rest", async (test) => {
        const folder = folderFor("rotation");
        const phone = await newPhone(test, { density: 3 });
        const canvasSize = () => phone.page.locator("canvas").evaluate(({ width, height }) => [width, height]);
        await phone.page.setViewportSize({ width: 390, height: 844 });
        await phone.open();
        assert.deepEqual(await canvasSize(), [1170, 1215]);

        await phone.page.setViewportSize({ width: 844, height: 390 });
        await phone.page.waitForFunction(() => document.querySelector("canvas").width !== 1170);
        assert.deepEqual(await canvasSize(), [1920, 1170]);
        const input = record(folder, [...toRoom, "wait 5000"]);
        await phone.play(input);
        await assertShows(phone, folder, input);
        assert.ok(await phone.page.evaluate(() => document.fullscreenElement !== null));

        const { frames } = await phone.probe();
        for (let second = 0; second < 3; ++second) {
            await phone.wait(1000);
            await phone.page.waitForTimeout(1000); // the page's own alarm is a real one
        }
        assert.equal((await phone.probe()).frames, frames);
    });

    it("draws anew only the part that changes, and leaves no trace of what was there", async (test) => {
        const folder = folderFor("changes");
        const phone = await newPhone(test, { density: 3 });
        await phone.open();
        await phone.play(record(folder, [...toTitle, "touch more_btn"]));
        await phone.redraw();
        // The panel's arrow pulses, and a frame is drawn when the clock has moved on.
        const { frames } = await phone.probe();
        for (let frame = 0; frame < 45; ++frame) {
            await phone.wait(1000 / 30);
            await phone.page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => setTimeout(drawn))));
        }
        const drawn = (await phone.probe()).drawn.slice(frames);
        assert.ok(drawn.length > 20, `only ${drawn.length} frames were drawn`);
        assert.ok(Math.max(...drawn) < 0.05, `a pulse of the arrow drew ${Math.max(...drawn)} of the canvas`);

        await phone.page.screenshot({ path: `${folder}/patched.png` });
        await phone.shot(`${folder}/whole.png`);
        assertSame(`${folder}/patched.png`, `${folder}/whole.png`);
    });

    it("asks to be turned while the phone is upright, lets no tap through, and is as it was when turned back", async (test) => {
        const folder = folderFor("upright");
        const phone = await newPhone(test, { density: 3 });
        const request = phone.page.getByText("Turn your phone sideways");
        await phone.page.addInitScript(() => {
            const locks = (window.locks = []);
            ScreenOrientation.prototype.lock = async (orientation) => void locks.push(orientation);
        });
        await phone.open();
        const input = record(folder, toTitle);
        await phone.play(input);
        assert.ok(await request.isHidden());

        await phone.page.setViewportSize({ width: 390, height: 844 });
        await request.waitFor();
        await phone.page.screenshot({ path: `${folder}/upright.png` });
        await phone.play(record(folder, [...toTitle, "touch play_btn"]).slice(input.length));
        // That tap fills the screen, where the phone may be held sideways.
        await phone.page.waitForFunction(() => window.locks.length > 0);
        assert.deepEqual(await phone.page.evaluate(() => window.locks), ["landscape"]);

        await phone.page.setViewportSize({ width: 844, height: 390 });
        await request.waitFor({ state: "hidden" });
        await assertShows(phone, folder, input);
    });

    it("ends a drag when its touch is cancelled", async (test) => {
        const folder = folderFor("cancel");
        const input = record(folder, [...toRoom, walkthrough("room3")]);
        // The room's last drag draws a line, which is wiped if it is left unfinished.
        const halfway = input.slice(0, input.findLastIndex((line) => line.startsWith("press")) + 31);
        const phone = await newPhone(test);
        await phone.open();
        await phone.play(halfway);
        await assertShows(phone, folder, halfway);
        await phone.play(["cancel", "wait 2000"]);
        await assertShows(phone, folder, [...halfway, halfway.at(-1).replace("move", "release"), "wait 2000"]);
    });

    it("loops the music from the first tap, while it is in view", async (test) => {
        const phone = await newPhone(test);
        const music = async () => (await phone.probe()).music;
        await phone.open();
        await phone.play(record(folderFor("music"), toTitle));
        await phone.redraw();
        assert.deepEqual(await music(), []);
        await phone.tap(5, 5);
        await phone.page.waitForFunction(() => window.probe.music.length > 0);
        await phone.play(["deactivate", "activate"]);
        assert.deepEqual(await music(), ["loop", "stop", "loop"]);
    });

    it("opens a link in a new tab, and leaves by Back", async (test) => {
        const folder = folderFor("links");
        const phone = await newPhone(test);
        const context = phone.page.context();
        await context.route(/^https:/, (route) => route.fulfill({ body: "" }));
        await phone.open();
        const script = [...toTitle, "touch more_btn gamesPanel_mc.clip_mc.link2"];
        const input = record(folder, script);
        const [tab] = await Promise.all([context.waitForEvent("page"), phone.play(input)]);
        await tab.waitForURL(playtest([...script, "look"]).calls.at(-1).replace("openLink ", ""));
        await tab.close();

        const leaving = ["key back", "touch gamesClose_mc.no_btn", "key back", "tap gamesClose_mc.yes_btn"];
        await phone.play(record(folder, [...script, ...leaving]).slice(input.length));
        await phone.page.getByRole("button", { name: "Play again" }).waitFor();
        assert.deepEqual(phone.errors, []);
    });
});
