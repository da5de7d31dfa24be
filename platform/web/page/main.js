// Loads the game, joins it to the browser and starts it.

import { Application } from "./application.js";
import { Canvas } from "./canvas.js";
import { Content } from "./content.js";
import { DownloadError } from "./download.js";
import { followBackButton, followPointer, followVisibility } from "./input.js";
import { Loop } from "./loop.js";
import instantiate from "./mossgate.js";
import { hideNotice, showLoading, showNotice } from "./notice.js";
import { PictureCache } from "./picture_cache.js";
import { Sound } from "./sound.js";
import { storage } from "./storage.js";

// Aborted when the game is over, by the player's wish or by a failure. All that the page does ends with it, its
// downloads too.
const life = new AbortController();
const { signal } = life;

function end(message, offer) {
    if (signal.aborted) return;
    life.abort();
    showNotice(message, offer);
}

function fail(error) {
    if (signal.aborted) return; // what was under way when the game ended
    console.error(error);
    let advice = "";
    if (error instanceof DownloadError) {
        error.refuse();
        advice = " Check your connection.";
    }
    end(`The game could not be loaded.${advice}`, "Try again");
}

async function main() {
    hideNotice();
    const content = await Content.open("content", signal);
    const program = await instantiate({ wasmBinary: await content.program("mossgate.wasm") });

    const sound = new Sound(signal);
    const application = new Application(signal, {
        progress: () => content.progress(),
        // A page may not close itself.
        exit: () => end("Thank you for playing.", "Play again"),
    });
    const game = new program.Game({ storage, sound, application });
    const addBundle = async (name) => game.addBundle(name, await content.text(`${name}.json`));

    const [shell, ...rooms] = program.bundleNames();
    await addBundle(shell);
    const stage = game.start();
    const element = document.querySelector("canvas");
    const canvas = new Canvas(element, stage, new PictureCache(program, stage, content, showLoading));
    const loop = new Loop(stage, canvas, signal, fail);
    followPointer(element, stage, loop, signal);
    followBackButton(stage, loop, signal);
    followVisibility(stage, loop, signal);

    // So far only what the preloader shows has been fetched. The manifests go next, so that the rooms are in the
    // library before the last byte lets the preloader end.
    await loop.start();
    for (const name of rooms) await addBundle(name);
    await content.fetchAll();
    await sound.load(await content.blob("bgSound.mp3"), JSON.parse(await content.text("bgSound.json")));
}

main().catch(fail);
