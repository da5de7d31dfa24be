import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { assertAlike, folderFor, playtest, recordLines } from "./desktop.js";
import { usePhones } from "./phone.js";

const toTitle = ["until screen playPage", "settle"];
const toRoom = [...toTitle, "touch play_btn", "touch coml.comlevel.levl3", "wait 5000"];

// The phone shows what the desktop does after this input.
async function assertShows(phone, folder, input) {
    playtest([...input, `shot ${folder}/desktop.png`]);
    await phone.shot(`${folder}/phone.png`);
    assertAlike(`${folder}/phone.png`, `${folder}/desktop.png`);
}

describe("the page", () => {
    const newPhone = usePhones();

    it("fetches at most 1 MB before the preloader, which then waits for the rest", async (test) => {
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
        await phone.wait(10_000);
        await phone.redraw();
        assert.ok(phone.log.includes("showBanner"), "the title page never came");
        test.diagnostic(`${bytes.early} bytes before the preloader, ${bytes.early + bytes.late} in all`);
        assert.ok(bytes.early <= 1e6);
        assert.ok(bytes.early + bytes.late <= 20e6);
    });

    it("offers another try when a download fails", async (test) => {
        const failures = {
            "**/loop.js": (route) => route.abort(),
            "**/mossgate.wasm": (route) => route.fulfill({ status: 404 }),
            "**/shell.pack.0.bin": (route) => route.fulfill({ body: Buffer.alloc(128 * 1024) }),
            "**/shell.pack.2.bin": (route) => route.fulfill({ body: "cut short" }),
            "**/music.mp3.1.bin": (route) => route.abort(),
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

    it("fills the screen in device pixels, follows a rotation, and draws nothing at rest", async (test) => {
        const folder = folderFor("rotation");
        const phone = await newPhone(test, { density: 2 });
        const canvasSize = () => phone.page.locator("canvas").evaluate(({ width, height }) => [width, height]);
        await phone.page.setViewportSize({ width: 390, height: 844 });
        await phone.open();
        assert.deepEqual(await canvasSize(), [780, 1688]);

        await phone.page.setViewportSize({ width: 844, height: 390 });
        await phone.page.waitForFunction(() => document.querySelector("canvas").width !== 780);
        assert.deepEqual(await canvasSize(), [1688, 780]);
        const input = recordLines(folder, toRoom);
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

    it("loops the music from the first tap, while it is in view", async (test) => {
        const phone = await newPhone(test);
        const music = async () => (await phone.probe()).music;
        await phone.open();
        await phone.play(recordLines(folderFor("music"), toTitle));
        await phone.redraw();
        assert.deepEqual(await music(), []);
        await phone.tap(5, 5);
        await phone.page.waitForFunction(() => window.probe.music.length > 0);
        await phone.play(["deactivate", "activate"]);
        assert.deepEqual(await music(), ["loop", "stop", "loop"]);
    });

    it("opens a link in a new tab, takes a cancelled touch for no click, and leaves by Back", async (test) => {
        const folder = folderFor("links");
        const phone = await newPhone(test);
        const context = phone.page.context();
        await context.route(/^https:/, (route) => route.fulfill({ body: "" }));
        await phone.open();

        const [, x, y] = recordLines(folder, [...toTitle, "tap more_btn"]).at(-1).split(" ");
        const title = recordLines(folder, toTitle);
        await phone.play([...title, `press ${x} ${y}`, "cancel", "wait 2000"]);
        await assertShows(phone, folder, [...title, "wait 2000"]);

        const script = [...toTitle, "touch more_btn gamesPanel_mc.clip_mc.link2"];
        const [tab] = await Promise.all([
            context.waitForEvent("page"),
            phone.play(recordLines(folder, script).slice(title.length)),
        ]);
        await tab.waitForURL(playtest([...script, "look"]).calls.at(-1).replace("openLink ", ""));
        await tab.close();

        const leaving = ["key back", "touch gamesClose_mc.no_btn", "key back", "tap gamesClose_mc.yes_btn"];
        await phone.play(recordLines(folder, [...toTitle, ...leaving]).slice(title.length));
        await phone.page.getByRole("button", { name: "Play again" }).waitFor();
        assert.deepEqual(phone.errors, []);
    });
});
