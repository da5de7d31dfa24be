/*
 * Turns an SVG source into the manifest and the pack of pictures that the game loads. Drafting
 * comes first and hands out tickets for pictures, the kiln then renders them together, and a
 * Packer walks the drafts to write the manifest. The packer fills the pack on the way, so pictures
 * are numbered in the order in which the walk meets them.
 */
#include "tools/bake/bundle.h"

#include <nlohmann/json.hpp>

#include "tools/bake/draft.h"

namespace mossgate::bake {
namespace {

using nlohmann::json;

json list(std::initializer_list<double> numbers) {
    json result = json::array();
    for (const double number : numbers) {
        // Six decimals hide rounding noise, and whole results are written as integers: 0.1 + 0.2
        // becomes 0.3, 2.0 becomes 2 and a tiny negative becomes 0.
        const double rounded = std::round(number * 1e6) / 1e6;
        result.push_back(rounded == std::trunc(rounded) ? json(std::llround(rounded)) : json(rounded));
    }
    return result;
}

json list(const Matrix& m) {
    return list({m.a, m.b, m.c, m.d, m.tx, m.ty});
}

json list(const Rect& r) {
    return list({r.x, r.y, r.width, r.height});
}

json onFrames(json entry, const FrameSet& frames) {
    // An entry without "frames" is there on every frame.
    if (frames == everyFrame()) return entry;
    for (const auto [first, last] : frames.ranges) entry["frames"].push_back({first, last});
    return entry;
}

struct Packer {
    const Kiln& kiln;
    std::string pack{};
    json pictures = json::array();
    // The keys are views, so the bytes they show must stay in place for as long as the packer is
    // used.
    std::map<std::string_view, std::size_t> indexByBytes{};

    // Empty if nothing was drawn.
    json describe(const Draft::Print& print) {
        const auto& [pixels, seconds, webp] = kiln.result(print.ticket);
        if (pixels.empty()) return json::object();
        // Pictures with equal bytes get one index. The size is read before the new entry is added,
        // so it is that entry's index.
        const auto [entry, fresh] = indexByBytes.emplace(webp, pictures.size());
        if (fresh) {
            // The offset has to be taken before the bytes are appended: after a first file of 500
            // bytes, the second starts at 500.
            pictures.push_back({pack.size(), webp.size(), fileSumOf(webp).checksum, std::lround(pixels.width),
                                std::lround(pixels.height)});
            pack += webp;
        }
        // The file holds just the rectangle `pixels`, so its corner is moved there before the
        // placement applies.
        return {{"picture", entry->second}, {"at", list(print.placement * Matrix::translation(pixels.x, pixels.y))}};
    }

    json describeField(const Draft& draft) {
        json field{{"anchor", draft.symbol.field->anchor}, {"text", draft.symbol.field->text}};
        for (const Draft::Glyph& glyph : draft.glyphs) {
            // A glyph that draws nothing, such as a space, has no picture here but still gets its
            // advance.
            json& entry = field["glyphs"][std::string{glyph.character}] = describe(glyph.print);
            // The advance is how much wider the sample becomes with this glyph in it, scaled back
            // from the measuring size.
            const double wider =
                kiln.result(glyph.spacedTicket).pixels.width - kiln.result(draft.unspacedTicket).pixels.width;
            entry["advance"] = wider / measuringScale;
        }
        return field;
    }

    json describe(const Draft& draft) {
        const Symbol& symbol = draft.symbol;
        // Values at their default are left out, so a reader has to assume the same ones: length 1,
        // alpha 1, not hidden. The lists below come into being with their first item, so an empty
        // one is absent too.
        json entry{{"source", symbol.source}, {"at", list(symbol.placement)}};
        if (!symbol.name.empty()) entry["name"] = symbol.name;
        if (!symbol.className.empty()) entry["class"] = symbol.className;
        if (symbol.length > 1) entry["length"] = symbol.length;
        if (!symbol.labels.empty()) entry["labels"] = symbol.labels;
        if (symbol.alpha != 1) entry["alpha"] = symbol.alpha;
        if (symbol.hidden) entry["hidden"] = true;
        if (symbol.blocker) entry["blocker"] = true;
        if (symbol.window) entry["window"] = list(*symbol.window);
        if (symbol.field) entry["field"] = describeField(draft);
        for (const Key& k : symbol.keys) {
            entry["keys"].push_back(
                list({1.0 * k.frame, k.x, k.y, k.rotate, k.scaleX, k.scaleY, k.alpha, 1.0 * k.ease}));
        }
        for (const Symbol::Touch& touch : symbol.touches) {
            entry["touches"].push_back(onFrames({{"box", list(touch.box)}}, touch.frames));
        }
        for (const Draft::Layer& layer : draft.layers) {
            json shown = layer.child ? json{{"clip", describe(*layer.child)}} : describe(layer.print);
            // A layer whose picture came out empty is dropped. A child clip is kept even if it
            // draws nothing.
            if (!shown.empty()) entry["layers"].push_back(onFrames(std::move(shown), layer.frames));
        }
        return entry;
    }
};

}  // namespace

Bundle bakeBundle(const std::filesystem::path& mainFile, const std::filesystem::path& cache) {
    const Source source(mainFile);
    Kiln kiln(cache);
    const std::vector<Draft> drafts = draftSymbols(source, kiln);
    // The packer asks for results by ticket, so this must come after drafting and before the first
    // describe().
    kiln.fireAll();

    Packer packer{kiln};
    json manifest{{"symbols", json::array()}};
    for (const Draft& draft : drafts) manifest["symbols"].push_back(packer.describe(draft));
    manifest["pictures"] = packer.pictures;
    // Read before the pack is moved out below.
    manifest["packSize"] = packer.pack.size();
    return {.manifest = manifest.dump(),
            .pack = std::move(packer.pack),
            .pictures = static_cast<int>(packer.pictures.size()),
            .rendered = kiln.rendered(),
            .seconds = kiln.seconds()};
}

}  // namespace mossgate::bake
