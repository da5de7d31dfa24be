// Named texts in the browser's own store: see Storage in platform/services/services.h. The game reads a text, changes
// it and writes it back within one call, so another tab of the game cannot come in between.

// Where storage is blocked, even naming it throws; where it is full, writing does.
function attempt(action, otherwise) {
    try {
        return action(localStorage);
    } catch (error) {
        return otherwise(error);
    }
}

const notSaved = "it is left as it is, and nothing is saved until the game starts again";

export const storage = {
    // The text, null if there is none, or false if it cannot be read.
    read(name) {
        return attempt(
            (store) => store.getItem(name),
            (error) => {
                console.error(`${name} cannot be read from the browser's storage (${error.message}): ${notSaved}`);
                return false;
            },
        );
    },

    write(name, text) {
        return attempt(
            (store) => {
                store.setItem(name, text);
                return true;
            },
            (error) => {
                console.error(`${name} could not be written to the browser's storage (${error.message})`);
                return false;
            },
        );
    },

    setAside(name, why) {
        return attempt(
            (store) => {
                let number = 1;
                while (store.getItem(`${name}.damaged-${number}`) !== null) ++number;
                store.setItem(`${name}.damaged-${number}`, store.getItem(name));
                store.removeItem(name);
                console.error(`${name} is damaged (${why}): it is set aside as ${name}.damaged-${number}`);
                return true;
            },
            (error) => {
                console.error(`${name} is damaged (${why}) and cannot be set aside (${error.message}): ${notSaved}`);
                return false;
            },
        );
    },
};
