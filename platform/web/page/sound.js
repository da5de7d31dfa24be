import { onTapEnd } from "./taps.js";

// The track's own. Decoding it at the device's higher rate would only take more memory.
const sampleRate = 32_000;

// The music. It plays once the game wants it, the track is decoded and the player has tapped, in whatever order.
// An <audio> element would leave a gap at each turn of the loop.
export class Sound {
    #wanted = false;
    #track = null;
    #context = null;
    #source = null;

    constructor(signal) {
        onTapEnd(() => {
            this.#context ??= new AudioContext();
            this.#update(); // at every tap, since a phone call leaves the context suspended
        }, signal);
        signal.addEventListener("abort", () => this.stopAll());
    }

    // The MP3 runs on beyond one turn, so the loop is whole wherever a decoder puts its start.
    async load(mp3, { mp3LoopStart, seconds }) {
        const decoder = new OfflineAudioContext({ length: 1, sampleRate });
        const buffer = await decoder.decodeAudioData(await mp3.arrayBuffer());
        this.#track = { buffer, loop: true, loopStart: mp3LoopStart, loopEnd: mp3LoopStart + seconds };
        this.#update();
    }

    playMusic() {
        this.#dropSource();
        this.#wanted = true;
        this.#update();
    }

    stopAll() {
        this.#dropSource();
        this.#wanted = false;
        this.#context?.suspend(); // a running context drains the battery even in silence
    }

    #dropSource() {
        this.#source?.stop();
        this.#source = null;
    }

    #update() {
        if (!this.#wanted || !this.#track || !this.#context) return;
        this.#context.resume();
        if (this.#source) return;
        this.#source = new AudioBufferSourceNode(this.#context, this.#track);
        this.#source.connect(this.#context.destination);
        this.#source.start();
    }
}
