// Puts the page, the compiled game and the baked content together as a folder of static files.
//
//     node assemble.mjs PAGE_FOLDER PROGRAM_FOLDER CONTENT_FOLDER SITE_FOLDER

import fs from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

// Not every server gives out ranges of a file. Cut into pieces, a pack can yield the preloader's pictures alone.
const pieceSize = 128 * 1024;

const [page, program, content, site] = process.argv.slice(2);

const baked = fs.readdirSync(content).filter((name) => /\.(json|pack|mp3|txt)$/.test(name));
const files = [path.join(program, "mossgate.wasm"), ...baked.map((name) => path.join(content, name))];

fs.rmSync(site, { recursive: true, force: true });
fs.cpSync(page, site, { recursive: true });
fs.copyFileSync(path.join(program, "mossgate.js"), path.join(site, "mossgate.js"));

const sizes = {};
fs.mkdirSync(path.join(site, "content"));
for (const file of files) {
    const name = path.basename(file);
    // Nor does every server compress, which saves more than a megabyte on these.
    const bytes = /\.(json|wasm)$/.test(name) ? gzipSync(fs.readFileSync(file)) : fs.readFileSync(file);
    sizes[name] = bytes.length;
    for (let piece = 0; piece * pieceSize < bytes.length; ++piece) {
        const part = bytes.subarray(piece * pieceSize, (piece + 1) * pieceSize);
        fs.writeFileSync(path.join(site, "content", `${name}.${piece}.bin`), part);
    }
}
fs.writeFileSync(path.join(site, "content", "index.json"), JSON.stringify({ pieceSize, sizes }));
