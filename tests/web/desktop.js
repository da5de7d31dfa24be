// The same game in playtest, to compare a phone's with.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { project, seed } from "./phone.js";

// An empty folder for a test's saves and pictures. It stays, to be looked at.
export function folderFor(name) {
    const folder = `${project}/build/web/tests/${name}`;
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    return folder;
}

function run(options, input) {
    return execFileSync(`${project}/build/playtest`, ["--seed", seed, ...options], { input, encoding: "utf8" });
}

// Gives the last answer.
export function playtest(lines, ...options) {
    return JSON.parse(run(options, lines.join("\n")).trim().split("\n").at(-1));
}

// A script waits frame by frame, and each line costs a call to the browser.
function joinWaits(lines) {
    const timeOf = (line) => Number(line?.match(/^wait (\d+)/)?.[1]);
    const joined = [];
    for (const line of lines) {
        const sum = timeOf(joined.at(-1)) + timeOf(line);
        if (Number.isNaN(sum)) joined.push(line);
        else joined[joined.length - 1] = `wait ${sum}`;
    }
    return joined;
}

// The bare input that a script comes down to.
export function record(folder, script, ...options) {
    fs.writeFileSync(`${folder}/script.play`, script.join("\n"));
    run(["--record", `${folder}/input.play`, ...options, `${folder}/script.play`]);
    return joinWaits(fs.readFileSync(`${folder}/input.play`, "utf8").trim().split("\n"));
}

export const walkthrough = (name) => `play ${project}/tests/walkthroughs/${name}.play`;

// The most that any pixel differs, as a share of the range from black to white.
function differenceOf(shot, otherShot, ...shrink) {
    return Number(execFileSync("convert", [
        shot, otherShot, "-alpha", "off", ...shrink, "-compose", "difference", "-composite", "-colorspace", "gray",
        "-format", "%[fx:maxima]", "info:",
    ]));
}

// The two front ends smooth edges differently, so both pictures are shrunk first. A wrong digit still shows.
export function assertAlike(phoneShot, desktopShot) {
    const difference = differenceOf(phoneShot, desktopShot, "-resize", "160x100!");
    assert.ok(difference < 0.15, `${phoneShot} differs from ${desktopShot} by ${difference}`);
}

export function assertSame(shot, otherShot) {
    const difference = differenceOf(shot, otherShot);
    assert.ok(difference === 0, `${shot} differs from ${otherShot} by ${difference}`);
}

// The phone shows what the desktop does after this input.
export async function assertShows(phone, folder, input, ...options) {
    playtest([...input, `shot ${folder}/desktop.png`], ...options);
    await phone.shot(`${folder}/phone.png`);
    assertAlike(`${folder}/phone.png`, `${folder}/desktop.png`);
}
