// Decoding takes a phone some frames, so this holds a few whole scenes: Back and turning round then cost nothing.
const mostCachedPixels = 16_000_000;

const keyOf = ({ picture, glow }) => (glow ? `${picture} ${JSON.stringify(glow)}` : picture);
const pixelsIn = ({ bitmap }) => bitmap.width * bitmap.height;

function imageDataOf(bitmap) {
    const { width, height } = bitmap;
    const scratch = Object.assign(document.createElement("canvas"), { width, height });
    const context = scratch.getContext("2d", { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, width, height);
}

// Decodes pictures when they are first shown, and lets go of the longest unseen when they take too much room.
export class PictureCache {
    #program;
    #stage;
    #content;
    #showWaiting;
    #entries = new Map(); // the longest unseen first
    #pixels = 0;

    // `showWaiting` is told whether the pictures wait for bytes that are still on their way.
    constructor(program, stage, content, showWaiting) {
        this.#program = program;
        this.#stage = stage;
        this.#content = content;
        this.#showWaiting = showWaiting;
    }

    // Makes all the sprites' bitmaps ready, decoding the missing ones side by side. One call at a time.
    async prepare(sprites) {
        const wanted = new Map(sprites.map((sprite) => [keyOf(sprite), sprite]));
        const missing = [...wanted].filter(([key]) => !this.#entries.has(key));
        this.#showWaiting(missing.some(([, sprite]) => !this.#content.has(...this.#bytesOf(sprite))));
        await Promise.all(missing.map(async ([key, sprite]) => this.#add(key, await this.#decode(sprite))));
        this.#showWaiting(false);
        for (const key of wanted.keys()) this.#add(key, this.#take(key));

        for (const key of this.#entries.keys()) {
            if (this.#pixels <= mostCachedPixels || wanted.has(key)) break;
            this.#take(key).bitmap.close();
        }
    }

    // {bitmap, margin}. A halo reaches beyond each edge of its picture by the margin.
    of(sprite) {
        return this.#entries.get(keyOf(sprite));
    }

    #add(key, entry) {
        this.#entries.set(key, entry);
        this.#pixels += pixelsIn(entry);
    }

    #take(key) {
        const entry = this.#entries.get(key);
        this.#entries.delete(key);
        this.#pixels -= pixelsIn(entry);
        return entry;
    }

    // Its file, offset and size.
    #bytesOf({ picture }) {
        const { file, offset, size } = this.#stage.picture(picture);
        return [file, offset, size];
    }

    async #decode(sprite) {
        const { glow } = sprite;
        const { checksum } = this.#stage.picture(sprite.picture);
        const webp = new Blob([await this.#content.part(...this.#bytesOf(sprite), checksum)], { type: "image/webp" });
        const bitmap = await createImageBitmap(webp);
        if (!glow) return { bitmap, margin: 0 };

        const halo = this.#program.haloOf(imageDataOf(bitmap), glow);
        bitmap.close();
        return { bitmap: await createImageBitmap(halo), margin: this.#program.haloMargin(glow) };
    }
}
