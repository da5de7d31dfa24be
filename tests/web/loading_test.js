import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { describe, it } from "node:test";
import { gunzipSync, gzipSync } from "node:zlib";
import { folderFor, record } from "./desktop.js";
import { project, usePhones } from "./phone.js";

const site = `${project}/build/web/site`;
const index = JSON.parse(fs.readFileSync(`${site}/content/index.json`));
const { pieceSize, sizes } = index;
const piecesOf = (file) => Math.ceil(sizes[file] / pieceSize);
const allPieces = Object.keys(sizes).reduce((sum, file) => sum + piecesOf(file), 0);

// A gate that a route waits at until it is opened.
function gate() {
    let open;
    const closed = new Promise((resolve) => (open = resolve));
    return { closed, open };
}

// A slow phone's link: 1.6 Mbit/s, with 150 ms before each answer.
async function throttle(phone) {
    const devtools = await phone.page.context().newCDPSession(phone.page);
    await devtools.send("Network.enable");
    const throughput = 1.6e6 / 8; // bytes a second
    await devtools.send("Network.emulateNetworkConditions", {
        offline: false,
        latency: 150,
        downloadThroughput: throughput,
        uploadThroughput: throughput,
    });
    return devtools;
}

function differingPixels(first, second) {
    const { stderr } = spawnSync("compare", ["-metric", "AE", "-fuzz", "10%", first, second, "null:"], {
        encoding: "utf8",
    });
    return Number(stderr.trim());
}

// The site on a server that a browser's cache works with, as most do: each answer bears a validator, and a request
// that brings it back is answered 304, with no body. The first answer for the path `damaged` comes with its byte `at`
// changed, and the same headers. It counts its 304s.
async function serveCached(test, [damaged, at]) {
    const types = { ".html": "text/html", ".js": "text/javascript" };
    const server = http.createServer((request, response) => {
        const { pathname } = new URL(request.url, "http://localhost");
        const file = path.join(site, pathname === "/" ? "index.html" : pathname);
        if (!fs.existsSync(file)) return response.writeHead(404).end();
        const { mtime, size } = fs.statSync(file);
        const tag = `"${size}-${mtime.getTime()}"`;
        const type = types[path.extname(file)] ?? "application/octet-stream";
        const headers = { ETag: tag, "Last-Modified": mtime.toUTCString(), "Content-Type": type };
        if (request.headers["if-none-match"] === tag) {
            ++served.notModified;
            return response.writeHead(304, headers).end();
        }
        const bytes = fs.readFileSync(file);
        if (pathname === `/${damaged}` && !served.damaged) {
            served.damaged = true;
            bytes[at] ^= 4;
        }
        response.writeHead(200, headers).end(bytes);
    });
    const served = { notModified: 0, damaged: false };
    server.listen(0, "127.0.0.1");
    await once(server, "listening");
    test.after(() => {
        server.closeAllConnections();
        server.close();
    });
    return { address: `http://127.0.0.1:${server.address().port}/`, served };
}

// Serves the file, as the site has it, changed.
async function serveChanged(phone, file, change) {
    const pieces = Array.from({ length: piecesOf(file) }, (_, piece) =>
        fs.readFileSync(`${site}/content/${file}.${piece}.bin`));
    const bytes = change(Buffer.concat(pieces));
    const json = { ...index, sizes: { ...sizes, [file]: bytes.length } };
    await phone.page.route("**/content/index.json", (route) => route.fulfill({ json }));
    await phone.page.route(`**/content/${file}.*.bin`, (route) => {
        const piece = Number(route.request().url().match(/\.(\d+)\.bin$/)[1]);
        return route.fulfill({ body: bytes.subarray(piece * pieceSize, (piece + 1) * pieceSize) });
    });
}

describe("the download", () => {
    const newPhone = usePhones();

    it("is announced from the first paint, and the title waits for its last byte", async (test) => {
        const phone = await newPhone(test);
        // Of all the packs' last pieces, the shortest, which is well under half a percent of the whole.
        const [pack] = Object.keys(sizes)
            .filter((file) => file.endsWith(".pack") && sizes[file] % pieceSize > 0)
            .sort((one, other) => (sizes[one] % pieceSize) - (sizes[other] % pieceSize));
        const total = Object.values(sizes).reduce((sum, size) => sum + size);
        assert.ok((sizes[pack] % pieceSize) / total < 0.005, "no last piece is short enough to round away");

        const program = gate();
        const lastPiece = gate();
        await phone.page.route("**/mossgate.wasm.*.bin", async (route) => {
            await program.closed;
            await route.continue();
        });
        await phone.page.route(`**/${pack}.${piecesOf(pack) - 1}.bin`, async (route) => {
            await lastPiece.closed;
            await route.continue();
        });
        let arrived = 0;
        phone.page.on("requestfinished", (request) => request.url().endsWith(".bin") && ++arrived);

        await phone.visit();
        const announcement = phone.page.getByRole("status");
        await announcement.getByText("Mossgate").waitFor();
        await announcement.getByText("Loading").waitFor();
        program.open();
        await phone.page.waitForFunction(() => window.probe.frames > 0);
        assert.ok(await announcement.isHidden(), "the announcement still covers the preloader");

        while (arrived < allPieces - 1) await phone.page.waitForTimeout(100);
        await phone.wait(60_000);
        await phone.redraw();
        assert.deepEqual(phone.log, [], "the title page came before the last piece");

        lastPiece.open();
        await phone.loaded();
        await Promise.all([phone.page.waitForEvent("console"), phone.wait(10_000)]);
        assert.equal(phone.log[0], "showBanner");
        assert.deepEqual(phone.errors, []);
    });

    it("moves the loading picture on as the bytes come on a slow link", async (test) => {
        const folder = folderFor("slow");
        const phone = await newPhone(test, { density: 3 });
        await throttle(phone);
        await phone.visit();
        await phone.page.waitForFunction(() => window.probe.frames > 0, null, { timeout: 60_000 });
        // The picture's own run is over long before each of these.
        const shots = [`${folder}/early.png`, `${folder}/later.png`];
        await phone.wait(10_000);
        await phone.shot(shots[0]);
        await phone.page.waitForTimeout(4000);
        await phone.wait(10_000);
        await phone.shot(shots[1]);
        assert.ok(differingPixels(...shots) > 1000, "the loading picture stands still while the bytes come");
        assert.deepEqual(phone.log, []);
    });

    it("says so while the exit dialog's pictures are on their way, and stops when the player leaves", async (test) => {
        const phone = await newPhone(test);
        const devtools = await throttle(phone);
        let bytes = 0;
        devtools.on("Network.dataReceived", ({ dataLength }) => (bytes += dataLength));
        await phone.visit();
        await phone.page.waitForFunction(() => window.probe.frames > 0, null, { timeout: 60_000 });

        const [back, yes] = record(folderFor("leave"), ["key back", "tap gamesClose_mc.yes_btn"]);
        await phone.play([back]);
        // The rest of the shell's pictures come last, so the dialog waits for its own. Meanwhile taps reach nothing.
        const waiting = phone.page.getByRole("status");
        const goodbye = phone.page.getByRole("button", { name: "Play again" });
        await waiting.waitFor();
        await phone.play([yes]);
        await waiting.waitFor({ state: "hidden", timeout: 60_000 });
        assert.ok(await goodbye.isHidden(), "a tap went to a dialog that was not yet drawn");
        await phone.play([yes]);
        await goodbye.waitFor();
        await phone.page.waitForTimeout(500); // for what was already on its way
        bytes = 0;
        await phone.page.waitForTimeout(3000);
        assert.equal(bytes, 0, "bytes still arrive after the player has left");
        assert.deepEqual(phone.errors, []);
    });

    it("fetches on another try what it refused, though the browser's cache holds the damaged copy", async (test) => {
        // The first byte of a pack is that of its first picture, which the preloader shows.
        const damages = [
            ["content/mossgate.wasm.0.bin", 1000],
            ["content/checksums.txt.0.bin", 100],
            ["content/shell.json.0.bin", 1000],
            ["content/shell.pack.0.bin", 0],
            ["content/room2.pack.5.bin", 1000],
            // The page's own scripts, which the browser fetches before any of the page's code runs.
            ["main.js", 10],
            ["mossgate.js", 3000],
        ];
        for (const damage of damages) {
            const [damaged] = damage;
            const phone = await newPhone(test);
            const { address, served } = await serveCached(test, damage);
            await phone.visit(address);
            const again = phone.page.getByRole("button", { name: "Try again" });
            await again.waitFor({ timeout: 20_000 });
            const revalidated = served.notModified;
            await Promise.all([phone.page.waitForEvent("load"), again.tap()]);
            const loaded = phone.loaded().then(() => true, () => false);
            const refused = again.waitFor().then(() => false, () => false);
            assert.ok(await Promise.race([loaded, refused]), `${damaged} is refused again`);
            assert.ok(served.notModified > revalidated, "the browser's cache was not in play");
        }
    });

    it("tells a file that was changed, or whose compression is broken, by its name", async (test) => {
        // A custom section named "note", with nothing in it: the program runs on as well, as another build's would.
        const note = Buffer.concat([Buffer.from([0, 5, 4]), Buffer.from("note")]);
        const changes = {
            "mossgate.wasm": (zipped) => gzipSync(Buffer.concat([gunzipSync(zipped), note])),
            // The first picture's header, so that it cannot be decoded.
            "shell.pack": (pack) => {
                pack[0] ^= 4;
                return pack;
            },
            // The compression's own checksum, at its end.
            "room2.json": (zipped) => {
                zipped[zipped.length - 8] ^= 4;
                return zipped;
            },
        };
        for (const [file, change] of Object.entries(changes)) {
            const phone = await newPhone(test);
            await serveChanged(phone, file, change);
            await phone.visit();
            await phone.page.getByRole("button", { name: "Try again" }).waitFor({ timeout: 20_000 });
            const notice = await phone.page.getByRole("alert").innerText();
            assert.match(notice, /The game could not be loaded\. Check your connection\./, file);
            const named = phone.errors.some((error) => error.includes(`content/${file} is damaged`));
            assert.ok(named, phone.errors.join("\n"));
        }
    });
});
