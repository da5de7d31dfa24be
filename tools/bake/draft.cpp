/*
 * Turns the SVG tree into one Draft for each top-level symbol, with the clips in it as child
 * drafts. A Drafter walks its element through `add` and `addContents`, passing a Scope down by
 * value, so what one branch narrows does not reach its siblings. Plain art gathers in an open Run
 * until a clip, shared art, another frame set, cut or detail, or the end of the element closes it.
 * The Run is then composed into a sheet, handed to the kiln and pushed as a layer, so the layers
 * keep the drawing order.
 */
#include "tools/bake/draft.h"

#include <cmath>
#include <cstring>

#include "tools/bake/values.h"

namespace mossgate::bake {
namespace {

constexpr double mostPixels = 4096;

bool isClip(Element element) {
    return has(element, "data-name") || has(element, "data-class") || has(element, "data-keys");
}

FrameSet oneFrame(int frame) {
    return {{{frame, frame}}};
}

// Intersects the ranges pair by pair, both ends included: 1-5 and 8-10 against 4-9 leave 4-5 and
// 8-9. Without any overlap the set is empty, and `add` then drafts nothing.
FrameSet common(const FrameSet& a, const FrameSet& b) {
    FrameSet both;
    for (const auto& x : a.ranges) {
        for (const auto& y : b.ranges) {
            const FrameSet::Range range{std::max(x.first, y.first), std::min(x.last, y.last)};
            if (range.first <= range.last) both.ranges.push_back(range);
        }
    }
    return both;
}

// What an element inherits from those around it.
struct Scope {
    std::vector<Element> around;  // groups and uses, outermost first
    Matrix toStage;
    FrameSet frames = everyFrame();
    std::optional<Rect> cut;
    double detail = 1;
};

// Plain art on its way to become one picture: copies of its elements, inside copies of the groups around them.
class Run {
public:
    explicit Run(const Scope& scope) : scope_(scope), top_(document_.append_child("g")) {}

    const Scope& scope() const { return scope_; }
    Element top() const { return top_; }
    const std::string& place() const { return place_; }
    // The groups around the art may differ, since `add` opens and closes copies of them, but these
    // three hold for the run's whole picture.
    bool takes(const Scope& s) const {
        return s.frames == scope_.frames && s.cut == scope_.cut && s.detail == scope_.detail;
    }

    // Keeps the copies of the groups that this art shares with the last and opens the rest anew.
    // After art in a, b, c, art in a, d goes into a new copy of d inside the same copy of a, so
    // inherited attributes still apply and the drawing order holds.
    Element add(Element art, const std::vector<Element>& around) {
        std::size_t shared = 0;
        while (shared < std::min(open_.size(), around.size()) && open_[shared].first == around[shared]) ++shared;
        open_.resize(shared);
        for (std::size_t i = shared; i < around.size(); ++i) open_.emplace_back(around[i], copyOfGroup(around[i]));
        if (place_.empty()) place_ = locationOf(art);
        return withoutClipAlpha(innermost().append_copy(art));
    }

private:
    Element innermost() const { return open_.empty() ? top_ : open_.back().second; }

    // Copies the attributes but not the children, as `add` puts in just the art that belongs to
    // the run. A use becomes a g, its x and y a translation after its own transform, which is
    // where SVG applies them.
    Element copyOfGroup(Element group) {
        Element copy = innermost().append_child("g");
        for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
        if (is(group, "use")) {
            const std::string transform = std::string(group.attribute("transform").value()) + " translate(" +
                                          group.attribute("x").as_string("0") + " " +
                                          group.attribute("y").as_string("0") + ")";
            for (const char* name : {"transform", "href", "x", "y"}) copy.remove_attribute(name);
            // Without a transform the string starts with a space, which the offset of 1 skips: an
            // x of 3 and no y give translate(3 0).
            copy.append_attribute("transform") = transform.c_str() + (has(group, "transform") ? 0 : 1);
        }
        return withoutClipAlpha(copy);
    }

    // A clip's opacity is applied when it is drawn.
    static Element withoutClipAlpha(Element copy) {
        if (isClip(copy)) copy.remove_attribute("opacity");
        return copy;
    }

    Scope scope_;
    pugi::xml_document document_;
    Element top_;
    std::vector<std::pair<Element, Element>> open_;  // each group around the last art, and its copy
    std::string place_;
};

struct Workshop {
    const Source& source;
    Kiln& kiln;
    Extents extents{source};
    std::map<Element, bool> plain{};

    // Neither it nor anything in it says anything about clips.
    bool isPlain(Element element) {
        if (const auto known = plain.find(element); known != plain.end()) return known->second;
        bool result = std::ranges::none_of(element.attributes(), [](pugi::xml_attribute attribute) {
            return std::string_view(attribute.name()).starts_with("data-") && std::strcmp(attribute.name(), "data-at");
        });
        for (const Element child : inside(element)) result = result && isPlain(child);
        return plain[element] = result;
    }

    std::vector<Element> inside(Element element) const {
        if (is(element, "use")) return {source.target(element)};
        std::vector<Element> children;
        for (const Element child : element) {
            if (isGraphic(child)) children.push_back(child);
        }
        return children;
    }
};

// Drafts one clip.
class Drafter {
public:
    // `scope` is the one that the element stands in, and `parentToStage` its enclosing clip's map.
    Drafter(Workshop& workshop, Element element, Scope scope, const Matrix& parentToStage)
        : workshop_(workshop), toStage_(scope.toStage * transformOf(element)) {
        // Placements, touches and prints go through this map's inverse, which does not exist at
        // determinant 0.
        if (toStage_.determinant() == 0) fail(element, "a clip cannot be placed at scale 0: use data-keys");
        Symbol& symbol = draft_.symbol;
        // The placement folds in the groups between the two clips: with an unscaled, unrotated
        // parent at stage x 100 and this clip at 130, it moves by 30.
        symbol = {.name = element.attribute("data-name").value(),
                  .className = element.attribute("data-class").value(),
                  .source = locationOf(element),
                  .placement = parentToStage.inverse() * toStage_,
                  .alpha = element.attribute("opacity").as_double(1),
                  .hidden = has(element, "data-hidden"),
                  .blocker = has(element, "data-blocker"),
                  .keys = keysOf(element)};
        if (has(element, "data-window")) symbol.window = rectOf(element, "data-window");

        scope.frames = everyFrame();
        if (!symbol.keys.empty() && scope.cut && !has(element, "data-cut")) scope.cut = reachOfMovingArt(*scope.cut);
        // Not `add`, which would find a clip again and draft it without end.
        addContents(element, scope);
        finishRun();
        // A declared length can lengthen the clip but not shorten it: frames up to 12 with a
        // data-length of 20 give 20, while a data-length of 10 fails.
        if (declaredLength_ > 0 && symbol.length > declaredLength_) {
            fail(element, "frame " + std::to_string(symbol.length) + " lies beyond its data-length");
        }
        symbol.length = std::max(symbol.length, declaredLength_);
    }

    Draft take() { return std::move(draft_); }

private:
    // What moves may come into view from outside the cut, but not from further than this.
    static Rect reachOfMovingArt(const Rect& cut) {
        // Makes the stage 4096 / pixelsPerUnit - 4 units wide, a little below the limit at detail
        // 1. With 2 pixels to a unit and a stage 800 wide, each side would grow by (2048 - 800) /
        // 2 - 2 = 622, giving 2044 units or 4088 pixels.
        const Rect most = stageRect.grown((mostPixels / pixelsPerUnit - stageRect.width) / 2 - 2);
        return cut.grown(most.width).intersection(most);
    }

    void add(Element element, Scope scope) {
        if (workshop_.isPlain(element)) {
            addArt(element, scope);
            return;
        }
        if (has(element, "data-frames")) {
            scope.frames = common(scope.frames, framesOf(element));
            mention(scope.frames);
        }
        // Stands before the return for empty frames, so that a label whose surroundings leave it
        // no frame fails instead of vanishing.
        if (has(element, "data-label")) addLabel(element, scope.frames);
        if (has(element, "data-cut")) {
            const bool none = element.attribute("data-cut").value() == std::string_view("none");
            scope.cut = none ? std::nullopt : std::optional(rectOf(element, "data-cut"));
        }
        scope.detail *= element.attribute("data-detail").as_double(1);
        if (scope.frames.ranges.empty()) return;

        if (isClip(element)) return addChild(element, scope);
        for (const char* name : {"data-blocker", "data-hidden", "data-window", "data-field"}) {
            if (has(element, name)) fail(element, std::string(name) + " needs a data-name beside it");
        }
        addContents(element, scope);
    }

    // Also takes the clip's own element, straight from the constructor. The first attribute that
    // matches decides: a shape with data-touch becomes a touch box and is not drawn.
    void addContents(Element element, Scope scope) {
        declaredLength_ = std::max(declaredLength_, element.attribute("data-length").as_int());
        if (has(element, "data-touch")) return addTouch(element, scope);
        if (has(element, "data-field")) return addField(element, scope);
        if (has(element, "data-shared")) return addShared(element, scope);
        if (has(element, "data-glyphs")) return addGlyphFrames(element, scope);
        if (!is(element, "g") && !is(element, "use")) {
            addArt(element, scope);
            return;
        }

        // The clip's own element is pushed too, so its transform reaches the copied art; `print`
        // takes it out again through the inverse of toStage_.
        scope.around.push_back(element);
        scope.toStage = scope.toStage * transformOf(element);
        // data-sequence names the first child's frame, at least 1: with 3, the children stand on
        // frames 3, 4, 5 and so on.
        int frame = std::max(1, element.attribute("data-sequence").as_int());
        for (const Element child : workshop_.inside(element)) {
            add(child, has(element, "data-sequence") ? onFrame(scope, frame++) : scope);
        }
    }

    Scope onFrame(Scope scope, int frame) {
        scope.frames = common(scope.frames, oneFrame(frame));
        mention(oneFrame(frame));
        return scope;
    }

    void mention(const FrameSet& frames) {
        for (const auto [first, last] : frames.ranges) {
            // An open range counts by its first frame, having no last one: 4 to the end asks for 4
            // frames, 2 to 6 for 6.
            draft_.symbol.length = std::max(draft_.symbol.length, last == openEnd ? first : last);
        }
    }

    void addLabel(Element element, const FrameSet& frames) {
        const std::string label = element.attribute("data-label").value();
        if (frames.ranges.empty() || frames != oneFrame(frames.ranges[0].first)) {
            fail(element, "the label " + label + " must stand on one frame");
        }
        if (!draft_.symbol.labels.emplace(label, frames.ranges[0].first).second)
            fail(element, label + " is used twice");
    }

    void addChild(Element element, const Scope& scope) {
        // Closes the art so far, so that it becomes a layer before the child and later art one
        // after it.
        finishRun();
        auto child = std::make_unique<Draft>(Drafter(workshop_, element, scope, toStage_).take());
        const Symbol& symbol = child->symbol;
        if (!symbol.keys.empty()) mention(oneFrame(symbol.keys.back().frame));
        if (symbol.anonymous()) mention(oneFrame(symbol.length));
        // Clips of one name may take turns but not meet: frames 1-5 and 6-9 pass, 1-5 and 5-9
        // fail.
        for (const Draft::Layer& layer : draft_.layers) {
            if (layer.child && !symbol.name.empty() && layer.child->symbol.name == symbol.name &&
                !common(layer.frames, scope.frames).ranges.empty()) {
                fail(element, symbol.name + " shares a frame with the one at " + layer.child->symbol.source);
            }
        }
        draft_.layers.push_back({.frames = scope.frames, .child = std::move(child)});
    }

    void addTouch(Element element, const Scope& scope) {
        const Rect box = toStage_.inverse() * scope.toStage * transformOf(element) * outlineOf(element);
        if (box.empty()) fail(element, "data-touch needs a shape with an area");
        draft_.symbol.touches.push_back({scope.frames, box});
    }

    // Shared art is rendered in its own units, at one of a few sizes, so its uses give equal pictures wherever they
    // are.
    void addShared(Element art, const Scope& scope) {
        const Matrix artToStage = scope.toStage * transformOf(art);
        const double needed = std::sqrt(std::abs(artToStage.determinant())) * scope.detail;
        const double size = art.attribute("data-shared").as_double();
        if (size <= 0 || needed <= 0) fail(art, "data-shared needs a size above 0");
        constexpr double rounding = 1e-9;
        // Rounds the needed scale up to data-shared times a power of two: with a size of 1, a need
        // of 1.5 gives 2 and one of 0.3 gives 0.5. Taking off `rounding` keeps a need of 2 with a
        // tiny floating-point excess from jumping to 4.
        const double density = pixelsPerUnit * size * std::exp2(std::ceil(std::log2(needed / size) - rounding));

        finishRun();
        Run run(scope);
        // Strips the position from the copies of the art and its groups; `placement` puts it back.
        // Just the art itself can still be a use, as copyOfGroup turns the others into g. A rect
        // keeps its x and y, which belong to its shape.
        for (Element copy = run.add(art, scope.around); copy != run.top(); copy = copy.parent()) {
            copy.remove_attribute("transform");
            if (!is(copy, "use")) continue;
            copy.remove_attribute("x");
            copy.remove_attribute("y");
        }
        const Matrix toPixels = Matrix::scaling(density, density);
        const Matrix placement = toStage_.inverse() * artToStage * toPixels.inverse();
        // No cut is passed on, since it would make the picture depend on where the art stands.
        draft_.layers.push_back({scope.frames, print(run, toPixels, {}, placement)});
    }

    void addGlyphFrames(Element text, const Scope& scope) {
        const std::string_view glyphs = text.attribute("data-glyphs").value();
        int frame = 1;
        for (std::size_t at = 0, size = 0; at < glyphs.size(); at += size) {
            // Bytes of the form 10xxxxxx continue a character, so a two-byte letter takes one
            // frame, not two.
            for (size = 1; at + size < glyphs.size() && (glyphs[at + size] & 0xC0) == 0x80;) ++size;  // UTF-8
            addArt(text, onFrame(scope, frame++)).text() = std::string(glyphs.substr(at, size)).c_str();
        }
    }

    void addField(Element text, Scope scope) {
        if (!is(text, "text")) fail(text, "data-field belongs on a text");
        std::string anchor = propertyOf(text, "text-anchor");
        for (auto group = scope.around.rbegin(); anchor.empty() && group != scope.around.rend(); ++group) {
            anchor = propertyOf(*group, "text-anchor");
        }
        draft_.symbol.field = {.anchor = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0, .text = text.text().get()};

        // The letters are all drawn where the field starts, so a cut of the stage would crop them
        // by that place.
        scope.cut.reset();
        const auto set = [&](const std::string& letters) {
            auto run = std::make_unique<Run>(scope);
            Element copy = run->add(text, scope.around);
            copy.text() = letters.c_str();
            copy.remove_attribute("text-anchor");
            copy.append_attribute("text-anchor") = "start";
            return run;
        };
        // Undoes the stage map, so that widths come out in the field's units whatever its scale.
        // The temporary run lives to the end of the statement, so its document outlasts `compose`.
        const auto measure = [&](const std::string& letters) {
            const Matrix toPixels = Matrix::scaling(measuringScale, measuringScale) * toStage_.inverse();
            return workshop_.kiln.add(compose(workshop_.source, workshop_.extents, set(letters)->top(), toPixels, {}),
                                      locationOf(text));
        };

        std::string alphabet = text.attribute("data-field").value();
        if (alphabet.empty()) {
            for (char character = ' '; character <= '~'; ++character) alphabet += character;
        }
        // If HH measures 40 pixels and HAH 66, A advances by 26, which is 6.5 units at
        // measuringScale. The letters on both sides give even a space a width that can be
        // measured.
        draft_.unspacedTicket = measure("HH");
        for (const char character : alphabet) {
            draft_.glyphs.push_back({character, print(*set({character})), measure({'H', character, 'H'})});
        }
    }

    Element addArt(Element element, const Scope& scope) {
        if (run_ && !run_->takes(scope)) finishRun();
        if (!run_) run_ = std::make_unique<Run>(scope);
        return run_->add(element, scope.around);
    }

    // Does nothing without an open run, so callers need not check for one.
    void finishRun() {
        if (run_) draft_.layers.push_back({run_->scope().frames, print(*run_)});
        run_.reset();
    }

    // Art is rendered as it stands on the stage, so it is sharp whatever cameras it is seen through. Its clip's origin
    // is moved to the nearest pixel, so that equal clips in different places give equal pictures.
    Draft::Print print(const Run& run) {
        const double density = pixelsPerUnit * run.scope().detail;
        const Matrix scaling = Matrix::scaling(density, density);
        // With a density of 2 and a clip at stage x 5.2, the origin lies at pixel 10.4. At detail
        // 1 the art is drawn as if it lay at 0 and placed as if it lay at 10, which is 5 units.
        const Point origin = scaling * Point{toStage_.tx, toStage_.ty};
        const Matrix toPixels = Matrix::translation(-origin.x, -origin.y) * scaling;
        const Matrix fromPixels = scaling.inverse() * Matrix::translation(std::round(origin.x), std::round(origin.y));
        const Matrix placement = toStage_.inverse() * (run.scope().detail == 1 ? fromPixels : toPixels.inverse());

        std::optional<Rect> limit = run.scope().cut;
        if (limit) limit = fromPixels.inverse() * *limit;
        return print(run, toPixels, limit, placement);
    }

    // `placement` leads from pixels to the clip's units.
    Draft::Print print(const Run& run, const Matrix& toPixels, std::optional<Rect> limit, const Matrix& placement) {
        Sheet sheet = compose(workshop_.source, workshop_.extents, run.top(), toPixels, limit);
        if (std::max(sheet.pixels.width, sheet.pixels.height) > mostPixels) {
            throw ContentError(run.place() + ": the picture is too large: give it a data-cut or less data-detail");
        }
        const Matrix corner = Matrix::translation(sheet.pixels.x, sheet.pixels.y);
        return {workshop_.kiln.add(std::move(sheet), run.place()), placement * corner};
    }

    Workshop& workshop_;
    Matrix toStage_;
    Draft draft_;
    int declaredLength_ = 0;
    std::unique_ptr<Run> run_;
};

}  // namespace

FrameSet everyFrame() {
    return {{{1, openEnd}}};
}

// Each element directly under the root becomes a symbol with a fresh scope. They share one
// workshop, so what is measured for one serves the next.
std::vector<Draft> draftSymbols(const Source& source, Kiln& kiln) {
    Workshop workshop{source, kiln};
    std::vector<Draft> symbols;
    for (const Element element : workshop.inside(source.root())) {
        if (!has(element, "data-class"))
            fail(element, "what stands at the top must have a data-class, or be in <defs>");
        symbols.push_back(Drafter(workshop, element, {}, {}).take());
    }
    return symbols;
}

}  // namespace mossgate::bake
