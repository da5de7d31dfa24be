// A connection that dies often stays open, so silence for this long counts as a failure.
const longestSilence = 20_000; // ms

export class DownloadError extends Error {}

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
        // The server is asked whether a cached copy still holds, so that two releases are never mixed.
        const response = await fetch(url, { cache: "no-cache", signal: request.signal });
        if (!response.ok) throw new Error(`status ${response.status}`);
        const reader = response.body.getReader();
        const chunks = [];
        for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
            rewind();
            chunks.push(chunk.value);
            onBytes(chunk.value.length);
        }
        return new Blob(chunks);
    } catch (error) {
        throw new DownloadError(`${url}: ${error.message}`);
    } finally {
        clearTimeout(watchdog);
        signal?.removeEventListener("abort", stop);
    }
}
