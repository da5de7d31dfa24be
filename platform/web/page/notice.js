// The page's one message, in place of the game. Its button loads the page again.

const notice = document.getElementById("notice");

export function hideNotice() {
    notice.className = "";
    notice.hidden = true;
}

export function showNotice(message, offer) {
    notice.querySelector("p").textContent = message;
    notice.querySelector("button").textContent = offer;
    notice.hidden = false;
}
