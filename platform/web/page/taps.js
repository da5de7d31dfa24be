// Browsers allow sound, full screen and new tabs only at the end of a tap or a click. These events come after the
// pointer's own, so the game has by then had its say.
export function onTapEnd(handler, signal) {
    for (const type of ["touchend", "mouseup"]) addEventListener(type, handler, { signal });
}
