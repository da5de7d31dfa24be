/*
 * Builds one checked document out of an SVG and its includes, and throws a ContentError with a
 * place in the content when something is wrong. `load` parses a file and hands it to `prepare`,
 * which marks places and calls `load` again for each include. The `Source` constructor then walks
 * the joined tree twice. `index` must finish first: it collects the ids and renames `xlink:href`
 * to `href`, and `checkReferences` relies on both.
 */
#include "tools/bake/source.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <set>
#include <sstream>

namespace mossgate::bake {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string, std::less<>>;

constexpr const char* locationAttribute = "data-at";
constexpr int mostIncludeDepth = 8;

// clang-format off
const Names graphics{"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"};
const Names others{
    "defs", "title", "desc", "tspan", "linearGradient", "radialGradient", "stop", "pattern", "clipPath", "mask",
    "filter", "feBlend", "feColorMatrix", "feComponentTransfer", "feFuncR", "feFuncG", "feFuncB", "feFuncA",
    "feComposite", "feConvolveMatrix", "feDiffuseLighting", "feSpecularLighting", "feDistantLight", "fePointLight",
    "feSpotLight", "feDisplacementMap", "feFlood", "feGaussianBlur", "feMerge", "feMergeNode", "feMorphology",
    "feOffset", "feTile", "feTurbulence"};
const Names dataAttributes{
    locationAttribute, "data-name", "data-class", "data-length", "data-frames", "data-sequence", "data-glyphs",
    "data-label", "data-touch", "data-blocker", "data-hidden", "data-window", "data-field", "data-keys", "data-cut",
    "data-detail", "data-shared"};
// clang-format on

std::string trimmed(std::string_view text, const char* padding = " \t\r\n") {
    const std::size_t first = text.find_first_not_of(padding);
    // Text made of padding alone gives an empty string. In "  ab " the first kept character is at
    // 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(padding) - first + 1));
}

bool fontInstalled(const std::string& family) {
    static std::map<std::string, bool> known;
    if (!known.contains(family)) {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr);
        // Listing gives only fonts that fit the family, so an empty set means it is missing. A
        // fontconfig match would offer a substitute instead.
        FcFontSet* fonts = FcFontList(nullptr, pattern, nullptr);
        known[family] = fonts && fonts->nfont > 0;
        if (fonts) FcFontSetDestroy(fonts);
        FcPatternDestroy(pattern);
    }
    return known[family];
}

void checkFont(Element element) {
    const std::string list = propertyOf(element, "font-family");
    // Only the first choice of a list counts: `'Dancing Script', cursive` is checked as Dancing
    // Script. Without a comma, `find` gives npos and the whole list is taken.
    const std::string family = trimmed(list.substr(0, list.find(',')), " '\"");
    if (family.empty()) return;
    if (!Names{"Quicksand", "Vollkorn", "Dancing Script"}.contains(family)) {
        fail(element, "the font " + family + " is not one of the game's");
    }
    if (!fontInstalled(family)) fail(element, "the font " + family + " is not installed: run ./play");
}

void checkElement(Element element) {
    if (!isGraphic(element) && !others.contains(element.name())) {
        fail(element, std::string("<") + element.name() + "> would not be drawn as written");
    }
    Names seen;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name();
        // pugixml accepts repeated attributes and looks up only the first. Because `index` has
        // renamed `xlink:href` by now, an element with both spellings of `href` is caught here
        // too.
        if (!seen.insert(name).second) fail(element, name + " is given twice");
        if (name.starts_with("data-") && !dataAttributes.contains(name)) fail(element, "unknown attribute " + name);
        if (name == "transform-origin") fail(element, name + " would be ignored");
    }
    checkFont(element);
}

void load(const fs::path& file, pugi::xml_document& document, const std::string& askedAt, int depth);

// Marks each element with its place, and replaces each include by what it includes.
void prepare(Element parent, const fs::path& file, const std::vector<std::ptrdiff_t>& lineEnds, int depth) {
    for (Element element = parent.first_child(), next; element; element = next) {
        // Taken before the body runs, because an include is removed from the tree there.
        next = element.next_sibling();
        if (element.type() != pugi::node_element) continue;
        const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), element.offset_debug()) - lineEnds.begin();
        element.append_attribute(locationAttribute) = (file.string() + ":" + std::to_string(line + 1)).c_str();
        if (!is(element, "xi:include")) {
            // The depth stays the same here, since it counts files within files and not elements
            // within elements.
            prepare(element, file, lineEnds, depth);
            continue;
        }
        // The main file has depth 0, so includes may nest eight deep. A circle is noticed only by
        // reaching this limit: a main file that includes itself is loaded eight more times before
        // this fails.
        if (depth == mostIncludeDepth) fail(element, "the includes go round in a circle");
        pugi::xml_document included;
        // An include's path is relative to the file that contains it: `../common/b.svg` in
        // `content/room1/a.svg` becomes `content/common/b.svg`.
        const fs::path path = (file.parent_path() / element.attribute("href").value()).lexically_normal();
        load(path, included, locationOf(element), depth + 1);
        // The included root element is dropped with its attributes, and only its children move in,
        // in their order. They must be copied because `included` dies with this iteration. `load`
        // has already prepared them, and `next` lies beyond them, so they are not marked twice.
        for (const Element child : included.document_element()) parent.insert_copy_before(child, element);
        parent.remove_child(element);
    }
}

void load(const fs::path& file, pugi::xml_document& document, const std::string& askedAt, int depth) {
    std::ifstream stream(file);
    if (!stream) throw ContentError(askedAt + ": cannot read " + file.string());
    const std::string text = (std::ostringstream() << stream.rdbuf()).str();
    std::vector<std::ptrdiff_t> lineEnds;
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds.push_back(at);

    // By default pugixml drops text that is only blanks, which would lose the space between two
    // `tspan` elements. Keeping it means that walks over children also meet nodes that are not
    // elements.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), result.offset) - lineEnds.begin();
        throw ContentError(file.string() + ":" + std::to_string(line + 1) + ": " + result.description());
    }
    prepare(document, file, lineEnds, depth);
}

}  // namespace

std::string locationOf(Element element) {
    return element.attribute(locationAttribute).value();
}

void fail(Element element, const std::string& what) {
    throw ContentError(locationOf(element) + ": " + what);
}

bool is(Element element, std::string_view tag) {
    return element.name() == tag;
}

bool has(Element element, const char* attribute) {
    // This asks whether the attribute exists, not whether it has a value: `id=""` counts as given.
    return !element.attribute(attribute).empty();
}

bool isGraphic(Element element) {
    return graphics.contains(std::string_view(element.name()));
}

std::string propertyOf(Element element, std::string_view name) {
    for (std::string_view style = element.attribute("style").value(); !style.empty();) {
        const std::string_view rule = style.substr(0, style.find(';'));
        const std::size_t colon = rule.find(':');
        if (colon != rule.npos && trimmed(rule.substr(0, colon)) == name) return trimmed(rule.substr(colon + 1));
        // The last rule may have no semicolon, in which case its size plus one would reach past
        // the end of what is left.
        style.remove_prefix(std::min(rule.size() + 1, style.size()));
    }
    return element.attribute(std::string(name).c_str()).value();
}

std::vector<std::string> referencesIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (attribute.name() == std::string_view("href")) return {trimmed(value, "#")};
    std::vector<std::string> ids;
    for (std::size_t at = value.find("url("); at != value.npos; at = value.find("url(", at + 1)) {
        // In `url(#a)` the bracket closes at 6, so the two characters from 4 on are taken and
        // trimmed to `a`. The search then goes on, so a value with several `url()` parts yields an
        // id for each.
        ids.push_back(trimmed(value.substr(at + 4, value.find(')', at) - at - 4), "#'\" "));
    }
    return ids;
}

Source::Source(const fs::path& mainFile) {
    load(mainFile, document_, mainFile.string(), 0);
    // The root is left out because `checkElement` would refuse an `<svg>`, and for the same reason
    // a nested one is refused.
    for (const Element child : root()) index(child);
    std::map<Element, bool> finished;
    checkReferences(root(), finished);
}

Element Source::target(Element use) const {
    if (!has(use, "href")) fail(use, "<use> has no href");
    return byId(referencesIn(use.attribute("href")).front());
}

Element Source::target(Element element, std::string_view property) const {
    const std::string value = propertyOf(element, property);
    // A property that is absent or holds a plain value such as `none` gives a null element, so
    // callers must test the result before using it.
    return value.starts_with("url(") ? byId(trimmed(value.substr(4), "#'\") ")) : Element();
}

void Source::index(Element element) {
    if (element.type() != pugi::node_element) return;
    element.attribute("xlink:href").set_name("href");
    checkElement(element);
    if (has(element, "id")) {
        // `emplace` keeps the earlier element when the id is taken, which lets the message name
        // both places.
        const auto [entry, fresh] = ids_.emplace(element.attribute("id").value(), element);
        if (!fresh) fail(element, "the id " + entry->first + " is also used at " + locationOf(entry->second));
    }
    for (const Element child : element) index(child);
}

void Source::checkReferences(Element element, std::map<Element, bool>& finished) const {
    // An element missing from `finished` has not been visited, false means that its visit is still
    // under way, and true that it is done. Meeting a false one again is a circle, as when a `use`
    // inside the group `g1` refers to `g1`. Done elements return at once, so one that many others
    // share is walked only once.
    const auto [state, fresh] = finished.emplace(element, false);
    if (!fresh && !state->second) fail(element, "this refers to itself");
    if (!fresh) return;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        for (const std::string& id : referencesIn(attribute)) {
            if (!ids_.contains(id)) fail(element, "nothing has the id " + id);
            checkReferences(byId(id), finished);
        }
    }
    for (const Element child : element) {
        if (child.type() == pugi::node_element) checkReferences(child, finished);
    }
    state->second = true;
}

}  // namespace mossgate::bake
