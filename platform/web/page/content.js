import { download, DownloadError } from "./download.js";

// Enough to keep the line busy. More would wait in the browser's queue, and look like silence.
const downloadsAtOnce = 4;

// What the bake lists beside the baked files: see checksumsFile in platform/stage/library.h.
const checksumsFile = "checksums.txt";

// 32-bit FNV-1a, as the bake sums each file.
function checksumOf(bytes) {
    let sum = 2166136261;
    for (let i = 0; i < bytes.length; ++i) sum = Math.imul(sum ^ bytes[i], 16777619);
    return sum >>> 0;
}

// {bytes, checksum} by file. The list's last line is the checksum of the line before it.
function sumsOf(bytes) {
    const end = bytes.indexOf(10);
    const list = bytes.subarray(0, end);
    if (end < 0 || new TextDecoder().decode(bytes.subarray(end + 1)) !== `${checksumOf(list)}\n`) {
        throw new DownloadError(`${checksumsFile} is damaged`);
    }
    return JSON.parse(new TextDecoder().decode(list));
}

// The program and the baked files, as tools/site lays them out: cut into pieces, the program and the texts compressed.
// A piece is fetched when it is first needed, and kept. Once the signal is aborted, nothing more is fetched. Each baked
// file is checked against the bake's list when it is first read whole, and all of them once all are in, so that the
// game never goes on with a damaged one.
export class Content {
    #folder;
    #signal;
    #pieceSize;
    #sizes; // bytes, by file
    #pieces = new Map(); // promises of blobs, by address
    #arrived = new Set(); // addresses
    #loaded = 0; // bytes
    #sums; // as the bake listed them
    #checked = new Set(); // of files

    static async open(folder, signal) {
        const index = await download(`${folder}/index.json`, { signal });
        const content = new Content(folder, signal, JSON.parse(await index.text()));
        content.#sums = sumsOf(new Uint8Array(await (await content.blob(checksumsFile)).arrayBuffer()));
        return content;
    }

    constructor(folder, signal, { pieceSize, sizes }) {
        this.#folder = folder;
        this.#signal = signal;
        this.#pieceSize = pieceSize;
        this.#sizes = sizes;
    }

    progress() {
        return { loaded: this.#loaded, total: Object.values(this.#sizes).reduce((sum, size) => sum + size) };
    }

    // Whether these bytes are all here.
    has(file, offset = 0, size = this.#sizes[file]) {
        return this.#numbers(offset, size).every((number) => this.#arrived.has(this.#address(file, number)));
    }

    async blob(file, offset = 0, size = this.#sizes[file]) {
        const pieces = await Promise.all(this.#numbers(offset, size).map((number) => this.#piece(file, number)));
        const start = offset % this.#pieceSize;
        return new Blob(pieces).slice(start, start + size);
    }

    async text(file) {
        return new TextDecoder().decode(await this.#check(file));
    }

    async program(file) {
        return (await this.#unzipped(file)).arrayBuffer();
    }

    async fetchAll() {
        const files = Object.keys(this.#sizes);
        const queue = files.flatMap((file) => this.#numbers(0, this.#sizes[file]).map((number) => [file, number]));
        const work = async () => {
            while (queue.length > 0) await this.#piece(...queue.shift());
        };
        await Promise.all(Array.from({ length: downloadsAtOnce }, work));
        const unchecked = Object.keys(this.#sums).filter((file) => file in this.#sizes && !this.#checked.has(file));
        for (const file of unchecked) await this.#check(file);
    }

    // The file's bytes, as they were before the site compressed them, if they are those that the bake listed.
    async #check(file) {
        const whole = /\.json$/.test(file) ? this.#unzipped(file) : this.blob(file);
        const bytes = new Uint8Array(await (await whole).arrayBuffer());
        const sum = this.#sums[file];
        if (!sum || bytes.length !== sum.bytes || checksumOf(bytes) !== sum.checksum) {
            throw new DownloadError(`${this.#folder}/${file} is damaged`);
        }
        this.#checked.add(file);
        return bytes;
    }

    async #unzipped(file) {
        const zipped = await this.blob(file);
        return new Response(zipped.stream().pipeThrough(new DecompressionStream("gzip")));
    }

    // Of the pieces that hold these bytes.
    #numbers(offset, size) {
        const first = Math.floor(offset / this.#pieceSize);
        const end = Math.ceil((offset + size) / this.#pieceSize);
        return Array.from({ length: end - first }, (_, index) => first + index);
    }

    #address(file, number) {
        return `${this.#folder}/${file}.${number}.bin`;
    }

    #piece(file, number) {
        const url = this.#address(file, number);
        const size = Math.min(this.#pieceSize, this.#sizes[file] - number * this.#pieceSize);
        if (!this.#pieces.has(url)) this.#pieces.set(url, this.#fetch(url, size));
        return this.#pieces.get(url);
    }

    async #fetch(url, size) {
        const piece = await download(url, { onBytes: (bytes) => (this.#loaded += bytes), signal: this.#signal });
        // A short piece would keep the preloader from ever reaching its total.
        if (piece.size !== size) throw new DownloadError(`${url} has the wrong length`);
        this.#arrived.add(url);
        return piece;
    }
}
