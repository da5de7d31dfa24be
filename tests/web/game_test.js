import assert from "node:assert/strict";
import fs from "node:fs";
import { describe, it } from "node:test";
import { assertAlike, assertShows, folderFor, playtest, record, walkthrough } from "./desktop.js";
import { usePhones } from "./phone.js";

// Cuts the input into stretches, each ending with a wait, after which the two pictures are compared.
function stretchesOf(input) {
    const leastLines = 20;
    const stretches = [[]];
    for (const line of input) {
        const last = stretches.at(-1);
        if (last.length >= leastLines && last.at(-1).startsWith("wait")) stretches.push([line]);
        else last.push(line);
    }
    return stretches;
}

// playtest notes the device's calls among the game's log.
const isLogged = (call) => !/^(playMusic|stopAll|openLink|exit)\b/.test(call);

describe("the game", () => {
    const newPhone = usePhones();

    it("plays by touch to the summary page as on the desktop, and keeps its progress", async (test) => {
        const folder = folderFor("game");
        const shot = (index, side) => `${folder}/${String(index).padStart(3, "0")}-${side}.png`;
        const stretches = stretchesOf(record(folder, [walkthrough("game")]));
        const withShots = stretches.flatMap((lines, index) => [...lines, `shot ${shot(index, "desktop")}`]);
        const end = playtest([...withShots, "look"], "--save-dir", folder);

        const phone = await newPhone(test);
        await phone.open();
        for (const [index, lines] of stretches.entries()) {
            await phone.play(lines);
            await phone.shot(shot(index, "phone"));
            assertAlike(shot(index, "phone"), shot(index, "desktop"));
        }
        assert.deepEqual(phone.log, end.calls.filter(isLogged));
        assert.deepEqual(await phone.store(), JSON.parse(fs.readFileSync(`${folder}/Mossgate.json`)));

        // Level select now opens on the last level, unlocked.
        const again = record(folder, ["until screen playPage", "touch play_btn"], "--save-dir", folder);
        await phone.page.reload();
        await phone.loaded();
        await phone.play(again);
        await assertShows(phone, folder, again, "--save-dir", folder);
        assert.deepEqual(phone.errors, []);
    });

    it("plays on through a level's end when storage is blocked", async (test) => {
        const folder = folderFor("blocked");
        const toRoom = ["until screen playPage", "touch play_btn coml.comlevel.levl3"];
        const input = record(folder, [...toRoom, walkthrough("room3")]);
        const phone = await newPhone(test);
        await phone.page.addInitScript(() => {
            Object.defineProperty(window, "localStorage", {
                get() {
                    throw new DOMException("blocked", "SecurityError");
                },
            });
        });
        await phone.open();
        await phone.play(input);
        await assertShows(phone, folder, input);
        const leftAlone = (name) =>
            `${name} cannot be read from the browser's storage (blocked): it is left as it is, and nothing is saved ` +
            "until the game starts again";
        assert.deepEqual(phone.errors, [leftAlone("MossgateRating"), leftAlone("Mossgate")]);
    });
});
