import { download, DownloadError } from "./download.js";

// Enough to keep the line busy. More would wait in the browser's queue, and look like silence.
const downloadsAtOnce = 4;

// The site's list of the files that it serves, in the bake's form: see checksumsFile in platform/stage/library.h.
const checksumsFile = "checksums.txt";

// 32-bit FNV-1a, as the bake sums each file.
function checksumOf(bytes) {
    let sum = 2166136261;
    for (let i = 0; i < bytes.length; ++i) sum = Math.imul(sum ^ bytes[i], 16777619);
    return sum >>> 0;
}

// {bytes, checksum} by file, or null if the list is damaged. Its last line is the checksum of the line before it.
function sumsOf(bytes) {
    const end = bytes.indexOf(10);
    const list = bytes.subarray(0, end);
    if (end < 0 || new TextDecoder().decode(bytes.subarray(end + 1)) !== `${checksumOf(list)}\n`) return null;
    return JSON.parse(new TextDecoder().decode(list));
}

// The program and the baked files, as tools/site lays them out: cut into pieces, some of them compressed. A piece is
// fetched when it is first needed, and kept. Once the signal is aborted, nothing more is fetched. Each file is checked
// against the site's list when it is first read whole, and all of them once all are in, so that the game never goes on
// with a damaged one. A picture is checked on its own before then.
export class Content {
    #folder;
    #signal;
    #pieceSize;
    #sizes; // bytes, by file
    #zipped; // files
    #pieces = new Map(); // promises of blobs, by address
    #arrived = new Set(); // addresses
    #loaded = 0; // bytes
    #sums; // as the site listed them
    #checked = new Set(); // of files

    static async open(folder, signal) {
        const url = `${folder}/index.json`;
        const index = await (await download(url, { signal })).text();
        let layout;
        try {
            layout = JSON.parse(index);
        } catch {
            throw new DownloadError(`${url} is damaged`, [url]);
        }
        const content = new Content(folder, signal, layout);
        content.#sums = sumsOf(new Uint8Array(await (await content.blob(checksumsFile)).arrayBuffer()));
        if (!content.#sums) throw content.#damaged(checksumsFile);
        return content;
    }

    constructor(folder, signal, { pieceSize, sizes, zipped }) {
        this.#folder = folder;
        this.#signal = signal;
        this.#pieceSize = pieceSize;
        this.#sizes = sizes;
        this.#zipped = new Set(zipped);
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

    // These bytes, if their checksum is this one, as a manifest lists each picture's.
    async part(file, offset, size, checksum) {
        const bytes = new Uint8Array(await (await this.blob(file, offset, size)).arrayBuffer());
        if (checksumOf(bytes) !== checksum) throw this.#damaged(file, offset, size);
        return bytes;
    }

    async text(file) {
        return new TextDecoder().decode(await this.#check(file));
    }

    async program(file) {
        return (await this.#check(file)).buffer;
    }

    async fetchAll() {
        const files = Object.keys(this.#sizes);
        const queue = files.flatMap((file) => this.#numbers(0, this.#sizes[file]).map((number) => [file, number]));
        const work = async () => {
            while (queue.length > 0) await this.#piece(...queue.shift());
        };
        await Promise.all(Array.from({ length: downloadsAtOnce }, work));
        const unchecked = files.filter((file) => file !== checksumsFile && !this.#checked.has(file));
        for (const file of unchecked) await this.#check(file);
    }

    // The file's bytes, as they were before the site compressed them, if they are those that the site listed. A file
    // that cannot be decompressed is damaged too.
    async #check(file) {
        const sum = this.#sums[file];
        if (!sum) throw this.#damaged(checksumsFile);
        const stream = (await this.blob(file)).stream();
        const whole = this.#zipped.has(file) ? stream.pipeThrough(new DecompressionStream("gzip")) : stream;
        const bytes = await new Response(whole).arrayBuffer().then((buffer) => new Uint8Array(buffer), () => null);
        if (!bytes || bytes.length !== sum.bytes || checksumOf(bytes) !== sum.checksum) throw this.#damaged(file);
        this.#checked.add(file);
        return bytes;
    }

    // Names the file. The next try fetches anew the pieces that hold these bytes of it.
    #damaged(file, offset = 0, size = this.#sizes[file]) {
        const urls = this.#numbers(offset, size).map((number) => this.#address(file, number));
        return new DownloadError(`${this.#folder}/${file} is damaged`, urls);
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
        if (piece.size !== size) throw new DownloadError(`${url} has the wrong length`, [url]);
        this.#arrived.add(url);
        return piece;
    }
}
