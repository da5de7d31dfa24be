// A connection that dies often stays open, so silence for this long counts as a failure.
const longestSilence = 20_000; // ms

// A copy damaged on its way comes with the headers of a good one, so the browser's cache would answer for it again at
// every later try. The addresses of what a page refused are kept in the tab's storage, where it may be used, and the
// next page fetches those from the server itself.
const refusedKey = "Mossgate refused";

function remembered() {
    try {
        const urls = JSON.parse(sessionStorage.getItem(refusedKey));
        return Array.isArray(urls) ? urls : [];
    } catch {
        return [];
    }
}

const refused = new Set(remembered());

function remember() {
    try {
        sessionStorage.setItem(refusedKey, JSON.stringify([...refused]));
    } catch {
        // Then the next try may be given the same copy again.
    }
}

export class DownloadError extends Error {
    // `urls` are the addresses at fault.
    constructor(message, urls) {
        super(message);
        this.urls = urls;
    }

    // For an error that ends the game: the next try fetches these files past the browser's cache.
    refuse() {
        for (const url of this.urls) refused.add(url);
        remember();
    }
}

// The file as a Blob. `onBytes` is told the size of each chunk as it arrives. Aborting `signal` stops it.
export async function download(url, { onBytes = () => {}, signal } = {}) {
    const request = new AbortController();
    const stop = () => request.abort();
    signal?.addEventListener("abort", stop);
    let watchdog;
    const rewind = () => {
        clearTimeout(watchdog);
        watchdog = setTimeout(() => request.abort(), longestSilence);
    };
    try {
        signal?.throwIfAborted();
        rewind();
        // Otherwise the server is asked whether a cached copy still holds, so that two releases are never mixed.
        const cache = refused.has(url) ? "reload" : "no-cache";
        const response = await fetch(url, { cache, signal: request.signal });
        if (!response.ok) throw new Error(`status ${response.status}`);
        const reader = response.body.getReader();
        const chunks = [];
        for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
            rewind();
            chunks.push(chunk.value);
            onBytes(chunk.value.length);
        }
        if (refused.delete(url)) remember();
        return new Blob(chunks);
    } catch (error) {
        throw new DownloadError(`${url}: ${error.message}`, [url]);
    } finally {
        clearTimeout(watchdog);
        signal?.removeEventListener("abort", stop);
    }
}
