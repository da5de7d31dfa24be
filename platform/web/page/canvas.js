const backdrop = "#24122c";

const isSprite = (item) => "picture" in item;

// Draws display lists. It stretches `screen`, the part of the plane that they were made for, over the whole element.
export class Canvas {
    #element;
    #context;
    #screen;
    #pictures;

    constructor(element, screen, pictures) {
        this.#element = element;
        this.#context = element.getContext("2d", { alpha: false });
        this.#screen = screen;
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

    // The old picture stays until all of the new one can be drawn. One call at a time.
    async draw(list) {
        await this.#pictures.prepare(list.filter(isSprite));
        this.#fitToDevicePixels();

        const context = this.#context;
        const { width, height } = this.#element;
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
    }

    // Setting a canvas's size wipes it, so that is done only just before drawing.
    #fitToDevicePixels() {
        const element = this.#element;
        const width = Math.round(element.clientWidth * devicePixelRatio);
        const height = Math.round(element.clientHeight * devicePixelRatio);
        if (element.width !== width || element.height !== height) Object.assign(element, { width, height });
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
