import { download, DownloadError } from "./download.js";

// Enough to keep the line busy. More would wait in the browser's queue, and look like silence.
const downloadsAtOnce = 4;

// The program and the baked files, as tools/site lays them out: cut into pieces, the program and the texts compressed.
// A piece is fetched when it is first needed, and kept. Once the signal is aborted, nothing more is fetched.
export class Content {
    #folder;
    #signal;
    #pieceSize;
    #sizes; // bytes, by file
    #pieces = new Map(); // promises of blobs, by address
    #arrived = new Set(); // addresses
    #loaded = 0; // bytes

    static async open(folder, signal) {
        const index = await download(`${folder}/index.json`, { signal });
        return new Content(folder, signal, JSON.parse(await index.text()));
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
        return (await this.#unzipped(file)).text();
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
