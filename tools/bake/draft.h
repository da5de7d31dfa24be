#pragma once

#include "tools/bake/kiln.h"

namespace mossgate::bake {

// A clip as the SVG describes it, its pictures still to be rendered.
struct Draft {
    struct Print {
        int ticket = 0;    // the kiln's
        Matrix placement;  // from the sheet's pixels to the clip's units
    };
    struct Layer {
        FrameSet frames;
        Print print{};
        std::unique_ptr<Draft> child{};
    };
    // A glyph's advance is how much wider it makes a pair of other letters when it stands between them.
    struct Glyph {
        char character;
        Print print;
        int spacedTicket;
    };

    Symbol symbol;  // all but its layers and glyphs
    std::vector<Layer> layers;
    std::vector<Glyph> glyphs;
    int unspacedTicket = 0;
};

// Glyphs are measured at this many pixels to a unit of their field.
inline constexpr double measuringScale = 4;

FrameSet everyFrame();

// Sorts the source into symbols, clips and runs of plain art, and hands the art to the kiln.
std::vector<Draft> draftSymbols(const Source& source, Kiln& kiln);

}  // namespace mossgate::bake
