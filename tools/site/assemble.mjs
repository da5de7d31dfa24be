// Puts the page, the compiled game and the baked content together as a folder of static files.
//
//     node assemble.mjs BAKE PAGE_FOLDER PROGRAM_FOLDER CONTENT_FOLDER SITE_FOLDER

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

// Not every server gives out ranges of a file. Cut into pieces, a pack can yield the preloader's pictures alone.
const pieceSize = 128 * 1024;

const [bake, page, program, content, site] = process.argv.slice(2);

// The page checks every file that it fetches, the program too, against a list that the bake makes beside the first.
const baked = fs.readdirSync(content).filter((name) => /\.(json|pack|mp3)$/.test(name));
const listed = [path.join(program, "mossgate.wasm"), ...baked.map((name) => path.join(content, name))];
execFileSync(bake, ["--sums", ...listed], { stdio: "inherit" });
const files = [...listed, path.join(program, "checksums.txt")];

fs.rmSync(site, { recursive: true, force: true });
fs.cpSync(page, site, { recursive: true });
fs.copyFileSync(path.join(program, "mossgate.js"), path.join(site, "mossgate.js"));

// The page's own scripts run before any of its code can check a file, so the browser checks them: against the hashes
// that the page lists, and the first one against its own.
const integrity = {};
for (const name of fs.readdirSync(site).filter((file) => file.endsWith(".js"))) {
    const hash = createHash("sha384").update(fs.readFileSync(path.join(site, name))).digest("base64");
    integrity[`./${name}`] = `sha384-${hash}`;
}
const indexFile = path.join(site, "index.html");
const entry = `<script type="module" src="main.js"`;
const html = fs.readFileSync(indexFile, "utf8");
if (!html.includes(entry)) throw new Error(`${indexFile} loads no main.js`);
fs.writeFileSync(indexFile, html.replace(entry, `<script type="importmap">${JSON.stringify({ integrity })}</script>
    ${entry} integrity="${integrity["./main.js"]}"`));

const sizes = {};
// Nor does every server compress, which saves more than a megabyte on these.
const zipped = files.map((file) => path.basename(file)).filter((name) => /\.(json|wasm)$/.test(name));
fs.mkdirSync(path.join(site, "content"));
for (const file of files) {
    const name = path.basename(file);
    const bytes = zipped.includes(name) ? gzipSync(fs.readFileSync(file)) : fs.readFileSync(file);
    sizes[name] = bytes.length;
    for (let piece = 0; piece * pieceSize < bytes.length; ++piece) {
        const part = bytes.subarray(piece * pieceSize, (piece + 1) * pieceSize);
        fs.writeFileSync(path.join(site, "content", `${name}.${piece}.bin`), part);
    }
}
fs.writeFileSync(path.join(site, "content", "index.json"), JSON.stringify({ pieceSize, sizes, zipped }));
