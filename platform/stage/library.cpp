/*
 * Turns a bundle's JSON manifest into pictures and a tree of symbols, and writes and reads the
 * list of file checksums. Library::add parses everything into local containers, with SymbolReader
 * walking the nested clips, and appends to the library only once nothing can be refused any more.
 * The small readers check each number's range and each list's length and throw on the first fault;
 * add and sumsOf turn such exceptions into a ContentError that names the file.
 */
#include "platform/stage/library.h"

#include <array>
#include <nlohmann/json.hpp>

namespace mossgate {
namespace {

using nlohmann::json;

// Also the last frame of whatever has no "frames" of its own, so no clip may be longer than this.
constexpr int mostFrames = 10'000;
constexpr int mostPixels = 4096;
// SymbolReader::read calls itself for each nested clip, so this bounds the stack it uses. The top
// level has depth 0, and depth 31 is the deepest accepted.
constexpr int mostDepth = 32;
constexpr double mostUnits = 1e6;

// The text given here does not reach the caller of add or sumsOf, whose general handlers say only
// that the file is damaged. UnknownField is separate because its message is passed on.
void require(bool holds, const char* what) {
    if (!holds) throw std::invalid_argument(what);
}

// A field that the bake never writes. Most fields may be left out, so one under another name would pass unseen and
// leave its clip on every frame, or nameless, or never touched.
struct UnknownField : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// Refuses a field of the clip's entry, or of a part of it, that is none of these.
void onlyFields(const Symbol& symbol, const json& part, std::initializer_list<std::string_view> fields,
                std::string_view partName = "") {
    // items() would walk an array too, with its indices as keys, and the message would then
    // complain of a field named 0.
    require(part.is_object(), "an entry is no object");
    for (const auto& [field, value] : part.items()) {
        if (std::find(fields.begin(), fields.end(), field) != fields.end()) continue;
        const std::string clip = symbol.anonymous()
                                     ? "a clip"
                                     : "the clip " + std::string(symbol.name.empty() ? symbol.className : symbol.name);
        throw UnknownField(symbol.source + ": " + clip + " has " + std::string(partName) + "a field " + field +
                           ", which the game does not read");
    }
}

template <class Number = double>
Number within(const json& value, double least, double most) {
    // The range is checked on the double, before the cast, because casting a number that does not
    // fit the target type is undefined. A fraction is cut off: 2.7 read as an int gives 2. A value
    // that is not a number throws from get.
    const auto number = value.get<double>();
    require(number >= least && number <= most, "a number is out of range");
    return static_cast<Number>(number);
}

template <std::size_t count>
std::array<double, count> numbers(const json& list) {
    require(list.is_array() && list.size() == count, "a list has the wrong length");
    std::array<double, count> result{};
    for (std::size_t i = 0; i < count; ++i) result[i] = within(list[i], -mostUnits, mostUnits);
    return result;
}

Matrix readMatrix(const json& list) {
    const auto [a, b, c, d, tx, ty] = numbers<6>(list);
    return {a, b, c, d, tx, ty};
}

Rect readRect(const json& list) {
    const auto [x, y, width, height] = numbers<4>(list);
    return {x, y, width, height};
}

FrameSet readFrames(const json& owner) {
    // Without "frames" the owner is present on every frame. An empty list is different: it gives
    // no ranges, and so no frame at all.
    if (!owner.contains("frames")) return {{{1, mostFrames}}};
    FrameSet frames;
    for (const json& range : owner["frames"]) {
        frames.ranges.push_back({within<int>(range.at(0), 1, mostFrames), within<int>(range.at(1), 1, mostFrames)});
    }
    return frames;
}

std::vector<Key> readKeys(const json& list) {
    std::vector<Key> keys;
    for (const json& row : list) {
        const auto [frame, x, y, rotate, scaleX, scaleY, alpha, ease] = numbers<8>(row);
        keys.push_back({static_cast<int>(frame), x, y, rotate, scaleX, scaleY, alpha, ease != 0});
        // Compared after the cut to whole frames, so 5.2 and 5.8 count as the same frame and are
        // refused. Node::keyNow needs strictly rising frames: it searches for the first later key
        // and divides by the distance between two neighbours.
        require(keys.size() == 1 || keys.back().frame > keys[keys.size() - 2].frame, "keys are out of order");
    }
    return keys;
}

// Reads one bundle's symbols. Its pictures will follow those of the bundles before it.
struct SymbolReader {
    // Added to the manifest's own picture numbers, which start at 0 in each bundle: with 40
    // pictures already in the library, picture 2 becomes 42.
    PictureId firstPicture;
    int pictureCount;
    // A deque, because layers and the exported list hold pointers to its elements while more are
    // appended.
    std::deque<Symbol> symbols{};

    Art readArt(const json& owner) const {
        // The default art carries noPicture, by which read recognises a layer without a picture.
        // When there is a picture, "at" is required. In a bundle without pictures the upper limit
        // is -1, so every number is refused.
        if (!owner.contains("picture")) return {};
        return {firstPicture + within<int>(owner["picture"], 0, pictureCount - 1), readMatrix(owner.at("at"))};
    }

    TextField readField(const Symbol& symbol, const json& entry) const {
        onlyFields(symbol, entry, {"anchor", "text", "glyphs"}, "a text field with ");
        TextField field{.anchor = within(entry.at("anchor"), 0, 1), .text = entry.at("text").get<std::string>()};
        for (const auto& [character, glyph] : entry.at("glyphs").items()) {
            onlyFields(symbol, glyph, {"picture", "at", "advance"}, "a glyph with ");
            field.glyphs[character[0]] = {readArt(glyph), within(glyph.at("advance"), -mostUnits, mostUnits)};
        }
        return field;
    }

    const Symbol* read(const json& entry, int depth) {
        require(depth < mostDepth, "clips are nested too deeply");
        // This reference stays valid while the recursion below appends the children, as growing a
        // deque at its end does not move its elements.
        Symbol& symbol = symbols.emplace_back();
        symbol.name = entry.value("name", "");
        symbol.className = entry.value("class", "");
        symbol.source = entry.at("source").get<std::string>();
        // Runs after name, class and source are set, since the message for an unknown field is
        // built from them.
        onlyFields(symbol, entry,
                   {"source", "at", "name", "class", "length", "labels", "alpha", "hidden", "blocker", "window", "keys",
                    "field", "touches", "layers"});
        symbol.placement = readMatrix(entry.at("at"));
        symbol.hidden = entry.value("hidden", false);
        symbol.blocker = entry.value("blocker", false);
        if (entry.contains("length")) symbol.length = within<int>(entry["length"], 1, mostFrames);
        if (entry.contains("alpha")) symbol.alpha = within(entry["alpha"], 0, 1);
        if (entry.contains("window")) symbol.window = readRect(entry["window"]);
        if (entry.contains("keys")) symbol.keys = readKeys(entry["keys"]);
        if (entry.contains("field")) symbol.field = readField(symbol, entry["field"]);
        for (const auto& [label, frame] : member(entry, "labels").items()) {
            // Needs the length read above. A clip that gives no length has one frame, so its
            // labels can only point at frame 1.
            symbol.labels[label] = within<int>(frame, 1, symbol.length);
        }
        for (const json& touch : member(entry, "touches")) {
            onlyFields(symbol, touch, {"frames", "box"}, "a touch area with ");
            symbol.touches.push_back({readFrames(touch), readRect(touch.at("box"))});
        }
        for (const json& layer : member(entry, "layers")) {
            require(layer.is_object(), "a layer is no object");
            const Symbol* child = layer.contains("clip") ? read(layer["clip"], depth + 1) : nullptr;
            // A child's layer says where the child stands, so a fault in it is told as the child's.
            if (child) {
                onlyFields(*child, layer, {"frames", "clip"});
            } else {
                onlyFields(symbol, layer, {"frames", "picture", "at"}, "a picture with ");
            }
            symbol.layers.push_back({readFrames(layer), readArt(layer), child});
            // Together with the field checks above, this leaves each layer with either a child or
            // a picture, never both and never neither.
            require(child || symbol.layers.back().art.picture != noPicture, "a layer is empty");
        }
        return &symbol;
    }

    static const json& member(const json& entry, const char* name) {
        // Returned by reference in place of an absent member, so that the callers' loops simply
        // run zero times. It is static because the reference must outlive the call.
        static const json nothing = json::object();
        return entry.contains(name) ? entry[name] : nothing;
    }
};

}  // namespace

std::uint32_t checksumOf(std::span<const unsigned char> bytes, std::uint32_t sum) {
    // The product wraps modulo 2^32. Both the xor and the multiplication by an odd number can be
    // undone, so two sums that differ after one byte stay different while the following bytes are
    // equal. Empty input returns the sum unchanged.
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * 16777619U;
    return sum;
}

FileSum fileSumOf(std::string_view bytes) {
    return {bytes.size(), checksumOf({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()})};
}

std::string textOf(const FileSums& sums) {
    json document = json::object();
    for (const auto& [name, sum] : sums) document[name] = {{"bytes", sum.size}, {"checksum", sum.checksum}};
    // dump() without an indent writes a single line and escapes line breaks inside names, so the
    // first newline in the text is the one that ends the list. sumsOf relies on that.
    const std::string list = document.dump();
    return list + "\n" + std::to_string(fileSumOf(list).checksum) + "\n";
}

FileSums sumsOf(std::string_view text) try {
    const std::string_view list = text.substr(0, text.find('\n'));
    // The rest must be exactly the checksum and one newline, so a cut or lengthened text fails. If
    // there is no newline at all, the list is the whole text, min keeps substr within bounds, and
    // the empty rest does not match.
    require(text.substr(std::min(list.size() + 1, text.size())) == std::to_string(fileSumOf(list).checksum) + "\n",
            "the list is damaged");
    FileSums sums;
    const json document = json::parse(list);
    require(document.is_object(), "the list is no object");
    for (const auto& [name, sum] : document.items()) {
        // The limit of 1e15 lies below 2^53, so the double that within goes through holds every
        // whole size exactly.
        sums[name] = {.size = within<std::uint64_t>(sum.at("bytes"), 0, 1e15),
                      .checksum = within<std::uint32_t>(sum.at("checksum"), 0, UINT32_MAX)};
    }
    return sums;
} catch (const std::exception&) {
    throw ContentError(std::string(checksumsFile) + " is damaged");
}

bool FrameSet::contains(int frame) const {
    // Both ends are included, and ranges may overlap or stand in any order.
    return std::any_of(ranges.begin(), ranges.end(), [&](Range r) { return frame >= r.first && frame <= r.last; });
}

void Library::add(const std::string& bundleName, std::string_view manifest) try {
    const json document = json::parse(manifest);
    const auto packSize = within<std::uint32_t>(document.at("packSize"), 0, INT32_MAX);

    std::vector<Picture> pictures;
    for (const json& row : document.at("pictures")) {
        const auto offset = within<std::uint32_t>(row.at(0), 0, packSize);
        // The index that this bundle will get when it is appended below.
        pictures.push_back({.bundle = static_cast<int>(bundles_.size()),
                            .offset = offset,
                            .size = within<std::uint32_t>(row.at(1), 1, packSize - offset),
                            .checksum = within<std::uint32_t>(row.at(2), 0, UINT32_MAX),
                            .width = within<int>(row.at(3), 1, mostPixels),
                            .height = within<int>(row.at(4), 1, mostPixels)});
    }

    SymbolReader reader{static_cast<PictureId>(pictures_.size()), static_cast<int>(pictures.size())};
    std::vector<const Symbol*> exported;
    // Only the top-level symbols are exported, so find does not see nested clips. Those are
    // reached through their parents' layers.
    for (const json& entry : document.at("symbols")) exported.push_back(reader.read(entry, 0));

    bundles_.push_back({bundleName, packSize});
    pictures_.insert(pictures_.end(), pictures.begin(), pictures.end());
    // Moving the deque hands over its storage, so the pointers in layers and in exported stay
    // valid. A copy would leave them pointing into the reader, which ends with this call.
    symbols_.push_back(std::move(reader.symbols));
    exported_.insert(exported_.end(), exported.begin(), exported.end());
} catch (const UnknownField& field) {
    // This handler has to come before the general one, which would also catch an UnknownField and
    // drop its message.
    throw ContentError(bundleName + ".json: " + field.what());
} catch (const std::exception&) {
    throw ContentError(bundleName + ".json is damaged");
}

const Symbol* Library::find(std::string_view className) const {
    // Searches in the order of adding, so if two symbols share a class, the one added first is
    // found.
    const auto found = std::find_if(exported_.begin(), exported_.end(),
                                    [&](const Symbol* symbol) { return symbol->className == className; });
    return found == exported_.end() ? nullptr : *found;
}

}  // namespace mossgate
