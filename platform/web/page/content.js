import { download, DownloadError } from "./download.js";

// Enough to keep the line busy. More would wait in the browser's queue, and look like silence.
const downloadsAtOnce = 4;

// The baked files, which tools/site has cut into pieces. A piece is fetched when it is first needed, and kept.
export class Content {
    #folder;
    #pieceSize;
    #sizes; // bytes, by file
    #pieces = new Map(); // promises of blobs, by address
    #loaded = 0; // bytes

    static async open(folder) {
        const index = await download(`${folder}/index.json`);
        return new Content(folder, JSON.parse(await index.text()));
    }

    constructor(folder, { pieceSize, sizes }) {
        this.#folder = folder;
        this.#pieceSize = pieceSize;
        this.#sizes = sizes;
    }

    progress(files) {
        return { loaded: this.#loaded, total: files.reduce((sum, file) => sum + this.#sizes[file], 0) };
    }

    async blob(file, offset = 0, size = this.#sizes[file]) {
        const pieces = await Promise.all(this.#numbers(offset, size).map((number) => this.#piece(file, number)));
        const start = offset % this.#pieceSize;
        return new Blob(pieces).slice(start, start + size);
    }

    // Texts are stored compressed.
    async text(file) {
        const packed = await this.blob(file);
        return new Response(packed.stream().pipeThrough(new DecompressionStream("gzip"))).text();
    }

    async fetchAll(files) {
        const queue = files.flatMap((file) => this.#numbers(0, this.#sizes[file]).map((number) => [file, number]));
        const work = async () => {
            while (queue.length > 0) await this.#piece(...queue.shift());
        };
        await Promise.all(Array.from({ length: downloadsAtOnce }, work));
    }

    // Of the pieces that hold these bytes.
    #numbers(offset, size) {
        const first = Math.floor(offset / this.#pieceSize);
        const end = Math.ceil((offset + size) / this.#pieceSize);
        return Array.from({ length: end - first }, (_, index) => first + index);
    }

    #piece(file, number) {
        const url = `${this.#folder}/${file}.${number}.bin`;
        const size = Math.min(this.#pieceSize, this.#sizes[file] - number * this.#pieceSize);
        if (!this.#pieces.has(url)) this.#pieces.set(url, this.#fetch(url, size));
        return this.#pieces.get(url);
    }

    async #fetch(url, size) {
        const piece = await download(url, (bytes) => (this.#loaded += bytes));
        // A short piece would keep the preloader from ever reaching its total.
        if (piece.size !== size) throw new DownloadError(`${url} has the wrong length`);
        return piece;
    }
}
