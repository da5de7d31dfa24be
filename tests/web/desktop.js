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

// The bare input that a script comes down to.
export function record(folder, script, ...options) {
    run(["--record", `${folder}/input.play`, ...options, script]);
    return fs.readFileSync(`${folder}/input.play`, "utf8").trim().split("\n");
}

export function recordLines(folder, lines, ...options) {
    fs.writeFileSync(`${folder}/script.play`, lines.join("\n"));
    return record(folder, `${folder}/script.play`, ...options);
}

// The two front ends smooth edges differently, so both pictures are shrunk first. A wrong digit still shows.
export function assertAlike(phoneShot, desktopShot) {
    const mostDifference = 0.15; // of any pixel, as a share of the range from black to white
    const difference = execFileSync("convert", [
        phoneShot, desktopShot, "-alpha", "off", "-resize", "160x100!", "-compose", "difference", "-composite",
        "-colorspace", "gray", "-format", "%[fx:maxima]", "info:",
    ]);
    assert.ok(Number(difference) < mostDifference, `${phoneShot} differs from ${desktopShot} by ${difference}`);
}
