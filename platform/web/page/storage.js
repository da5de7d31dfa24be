// Named texts in the browser's own store: see Storage in platform/services/services.h.

// Where storage is blocked, even naming it throws; where it is full, writing does.
function attempt(action, otherwise) {
    try {
        return action(localStorage);
    } catch {
        return otherwise;
    }
}

export const storage = {
    read(name) {
        return attempt((store) => store.getItem(name), null);
    },

    write(name, text) {
        return attempt((store) => {
            store.setItem(name, text);
            return true;
        }, false);
    },

    setAside(name) {
        attempt((store) => {
            let number = 1;
            while (store.getItem(`${name}.damaged-${number}`) !== null) ++number;
            store.setItem(`${name}.damaged-${number}`, store.getItem(name));
            store.removeItem(name);
        });
    },
};
