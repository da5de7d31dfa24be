#pragma once

#include "shell/settings.h"

namespace mossgate {

// The settings of the build: all that the operator of the game supplies. Edit them here and build again.
// A link must begin with http:// or https:// and be plain ASCII without spaces; any other opens nothing.
inline Settings buildSettings() {
    return {
        // The first advertising network shows an interstitial at each level's end, when the options are opened, after
        // some puzzles and after each idle minute. Empty: it shows none.
        .interstitialZoneId = "",

        // The second network's units: the banner's, then that of the interstitials which follow puzzles and the use
        // of items. Empty: that unit shows nothing.
        .firstUnitId = "",
        .secondUnitId = "",

        // Raise the version with each release, and players who rated an earlier one are asked again.
        .version = 1,
        // Opened by "Rate Now".
        .ratingLink = "https://example.org/mossgate/rate",

        // Opened from the options panel, for levels 1 to 5.
        .walkthroughLinks =
            {
                "https://example.org/mossgate/walkthrough/1",
                "https://example.org/mossgate/walkthrough/2",
                "https://example.org/mossgate/walkthrough/3",
                "https://example.org/mossgate/walkthrough/4",
                "https://example.org/mossgate/walkthrough/5",
            },

        // Opened by the buttons of the more-games panel, from the top.
        .storeLinks =
            {
                "https://example.org/games/1",
                "https://example.org/games/2",
                "https://example.org/games/3",
                "https://example.org/games/4",
                "https://example.org/games/5",
                "https://example.org/games/6",
                "https://example.org/games/7",
                "https://example.org/games/8",
                "https://example.org/games/9",
                "https://example.org/games/10",
                "https://example.org/games/11",
                "https://example.org/games/12",
                "https://example.org/games/13",
                "https://example.org/games/14",
                "https://example.org/games/15",
                "https://example.org/games/16",
                "https://example.org/games/17",
            },
    };
}

}  // namespace mossgate
