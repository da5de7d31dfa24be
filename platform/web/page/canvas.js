const backdrop = "#24122c";

const isSprite = (item) => "picture" in item;

// Draws display lists, and only where they change. It stretches the stage's screen, the part of the plane that they
// were made for, over the whole element.
export class Canvas {
    #element;
    #context;
    #screen;
    #finest;
    #pictures;

    constructor(element, stage, pictures) {
        this.#element = element;
        this.#context = element.getContext("2d", { alpha: false });
        this.#screen = stage.screen();
        this.#finest = stage.finestScreen();
        this.#pictures = pictures;
    }

    // Calls back when the picture must be drawn again though its list is the same.
    onStale(handler, signal) {
        addEventListener("resize", handler, { signal });
        this.#element.addEventListener("contextrestored", handler, { signal });
        // Some phones announce a rotation before they have laid the page out anew.
        new ResizeObserver(handler).observe(this.#element);
    }

    showHand(shown) {
        this.#element.style.cursor = shown ? "pointer" : "";
    }

    // Draws the part of the screen where the list differs from the one drawn last, or all of it. The old picture stays
    // until all of the new one can be drawn. One call at a time.
    async draw(list, change = this.#screen) {
        await this.#pictures.prepare(list.filter(isSprite));
        const pixels = this.#pixelsOf(this.#fitToDevicePixels() ? this.#screen : change);
        if (pixels.width <= 0 || pixels.height <= 0) return;

        const context = this.#context;
        const { width, height } = this.#element;
        context.save();
        context.beginPath();
        context.rect(pixels.x, pixels.y, pixels.width, pixels.height);
        context.clip();
        context.setTransform(width / this.#screen.width, 0, 0, height / this.#screen.height, 0, 0);
        context.imageSmoothingQuality = "medium"; // "low" drops thin lines from a picture that it shrinks
        context.fillStyle = backdrop;
        context.fillRect(0, 0, this.#screen.width, this.#screen.height);
        for (const item of list) {
            context.save();
            this.#clipTo(item.window);
            if (isSprite(item)) this.#drawSprite(item);
            else this.#drawStroke(item);
            context.restore();
        }
        context.restore();
    }

    // Setting a canvas's size wipes it, so that is done only just before drawing. Says whether it was done. Finer than
    // the pictures, pixels would show nothing more, so the page stretches the canvas instead.
    #fitToDevicePixels() {
        const element = this.#element;
        const width = Math.min(Math.round(element.clientWidth * devicePixelRatio), this.#finest.width);
        const height = Math.min(Math.round(element.clientHeight * devicePixelRatio), this.#finest.height);
        if (element.width === width && element.height === height) return false;
        Object.assign(element, { width, height });
        return true;
    }

    // The canvas's whole pixels that a part of the screen touches, and two more around, which smoothing reaches.
    #pixelsOf({ x, y, width, height }) {
        const across = this.#element.width / this.#screen.width;
        const down = this.#element.height / this.#screen.height;
        const left = Math.max(0, Math.floor(x * across) - 2);
        const top = Math.max(0, Math.floor(y * down) - 2);
        const right = Math.min(this.#element.width, Math.ceil((x + width) * across) + 2);
        const bottom = Math.min(this.#element.height, Math.ceil((y + height) * down) + 2);
        return { x: left, y: top, width: right - left, height: bottom - top };
    }

    #clipTo({ x, y, width, height }) {
        if (width === this.#screen.width && height === this.#screen.height) return;
        this.#context.beginPath();
        this.#context.rect(x, y, width, height);
        this.#context.clip();
    }

    #drawSprite(sprite) {
        const { bitmap, margin } = this.#pictures.of(sprite);
        this.#context.transform(...sprite.matrix);
        this.#context.globalAlpha = sprite.alpha;
        this.#context.drawImage(bitmap, -margin, -margin);
    }

    #drawStroke({ points, thickness, colour }) {
        const context = this.#context;
        context.strokeStyle = `#${colour.toString(16).padStart(6, "0")}`;
        context.lineWidth = thickness;
        context.lineCap = context.lineJoin = "round";
        context.beginPath();
        context.moveTo(points[0].x, points[0].y);
        for (const { x, y } of points) context.lineTo(x, y);
        context.stroke();
    }
}
