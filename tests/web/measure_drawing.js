// What a phone's browser draws in real time, at one and at three device pixels to a CSS pixel: the frames drawn while
// the options panel slides in (0.5 s) and the level strip turns a page (1 s), and the frames and processor time while
// the more-games panel stands open with its arrows pulsing. Run by hand after the web build:
//
//     node tests/web/measure_drawing.js
//
// It measures; it checks nothing, as the figures depend on the machine.

import { folderFor, record } from "./desktop.js";
import { openSite } from "./phone.js";

const restSeconds = 5;

const folder = folderFor("drawing");
const site = await openSite();
const devtools = await site.browser.newBrowserCDPSession();

// Of every process of the browser, in seconds.
async function processorTime() {
    const { processInfo } = await devtools.send("SystemInfo.getProcessInfo");
    return processInfo.reduce((sum, { cpuTime }) => sum + cpuTime, 0);
}

// The steps of a script, each as its bare input: the taps, then the waits until the game is at rest.
function stepsOf(steps) {
    const inputs = [];
    let before = 0;
    for (let count = 1; count <= steps.length; ++count) {
        const input = record(folder, steps.slice(0, count));
        inputs.push(input.slice(before));
        before = input.length;
    }
    return inputs;
}

const [toLevels, strip, toRoom, options, toTitle, moreGames] = stepsOf([
    "until screen playPage\nsettle\ntouch play_btn",
    "touch nextlevel",
    "touch coml.comlevel.levl1",
    "touch options",
    "touch optionsPanel.menuBtn",
    "touch more_btn",
]);
const tapsOf = (input) => input.filter((line) => !line.startsWith("wait"));

for (const density of [1, 3]) {
    const phone = await site.newPhone({ density, realTime: true });
    const frames = async () => (await phone.probe()).frames;
    // The frames drawn from its taps until that time has passed.
    const framesIn = async (input, time) => {
        const before = await frames();
        await phone.play(tapsOf(input));
        await phone.wait(time);
        const drawn = (await frames()) - before;
        await phone.play(input.slice(tapsOf(input).length));
        return drawn;
    };

    await phone.open();
    await phone.play(toLevels);
    const stripFrames = await framesIn(strip, 1000);
    await phone.play(toRoom);
    const optionsFrames = await framesIn(options, 500);
    await phone.play([...toTitle, ...moreGames]);

    const [framesBefore, timeBefore] = [await frames(), await processorTime()];
    await phone.wait(restSeconds * 1000);
    const restFrames = ((await frames()) - framesBefore) / restSeconds;
    const restCores = ((await processorTime()) - timeBefore) / restSeconds;

    const [width, height] = await phone.page.locator("canvas").evaluate(({ width, height }) => [width, height]);
    console.log(`scale ${density}: canvas ${width} × ${height}; options panel ${optionsFrames} frames in 0.5 s, ` +
        `level strip ${stripFrames} in 1 s; more-games panel at rest ${restFrames.toFixed(1)} frames a second, ` +
        `${(restCores * 100).toFixed(0)} % of a core`);
    if (phone.errors.length) console.log(phone.errors);
    await phone.close();
}
await site.close();
