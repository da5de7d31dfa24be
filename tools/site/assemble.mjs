// Puts the page, the compiled game and the baked content together as a folder of static files.
//
//     node assemble.mjs PAGE_FOLDER PROGRAM_FOLDER CONTENT_FOLDER SITE_FOLDER

import fs from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

// Not every server gives out ranges of a file. Cut into pieces, a pack can yield the preloader's pictures alone.
const pieceSize = 128 * 1024;

const [page, program, content, site] = process.argv.slice(2);

fs.rmSync(site, { recursive: true, force: true });
fs.cpSync(page, site, { recursive: true });
for (const name of ["mossgate.js", "mossgate.wasm"]) fs.copyFileSync(path.join(program, name), path.join(site, name));

const sizes = {};
fs.mkdirSync(path.join(site, "content"));
for (const name of fs.readdirSync(content).filter((name) => /\.(json|pack|mp3)$/.test(name))) {
    const baked = fs.readFileSync(path.join(content, name));
    // Nor does every server compress, and a manifest shrinks to a seventh.
    const bytes = name.endsWith(".json") ? gzipSync(baked, { level: 9 }) : baked;
    sizes[name] = bytes.length;
    for (let piece = 0; piece * pieceSize < bytes.length; ++piece) {
        const file = path.join(site, "content", `${name}.${piece}.bin`);
        fs.writeFileSync(file, bytes.subarray(piece * pieceSize, (piece + 1) * pieceSize));
    }
}
fs.writeFileSync(path.join(site, "content", "index.json"), JSON.stringify({ pieceSize, sizes }));
