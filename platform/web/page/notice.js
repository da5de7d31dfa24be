// The page's messages, in place of the game: that it is loading, and the one that ends it. The last has a button that
// loads the page again.

const loading = document.getElementById("loading");
const notice = document.getElementById("notice");

// The page's own HTML shows it from the first paint.
export function showLoading(shown) {
    loading.hidden = !shown;
}

export function hideNotice() {
    notice.className = "";
    notice.hidden = true;
}

export function showNotice(message, offer) {
    notice.querySelector("p").textContent = message;
    notice.querySelector("button").textContent = offer;
    notice.hidden = false;
}
