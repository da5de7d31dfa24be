/*
 * Parses attribute text into matrices, rectangles, frame ranges and keys. Apart from `framesOf`,
 * which works on a copy of the text, the readers move a `Scanner` from left to right through the
 * attribute's own characters, so the attribute must stay unchanged meanwhile. Text that a reader
 * cannot accept ends in `fail`, and `refuse` adds what stands at the cursor.
 */
#include "tools/bake/values.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace mossgate::bake {
namespace {

Matrix readTransform(Scanner& scanner) {
    const std::string name = scanner.word();
    scanner.expect('(');
    std::vector<double> n;
    while (!scanner.skip(')')) n.push_back(scanner.number());

    const auto matches = [&](const char* wanted, std::size_t count) { return name == wanted && n.size() == count; };
    // A lambda, so that `n[0]` is read only after a match has shown that there is one number.
    const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
    if (matches("translate", 1)) return Matrix::translation(n[0], 0);
    if (matches("translate", 2)) return Matrix::translation(n[0], n[1]);
    // With a single number, front and back are the same, so `scale(2)` scales both axes by 2.
    if (matches("scale", 1) || matches("scale", 2)) return Matrix::scaling(n.front(), n.back());
    if (matches("rotate", 1)) return Matrix::rotation(n[0]);
    if (matches("rotate", 3)) {
        // The rightmost matrix acts first: the centre moves to the origin, the turn happens there,
        // and the centre moves back.
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
    }
    if (matches("skewX", 1)) return {1, 0, slope(), 1, 0, 0};
    if (matches("skewY", 1)) return {1, slope(), 0, 1, 0, 0};
    if (matches("matrix", 6)) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    scanner.refuse();
}

void readKeyValue(Scanner& scanner, Key& key) {
    static const std::map<std::string, double Key::*> members{{"x", &Key::x},           {"y", &Key::y},
                                                              {"rotate", &Key::rotate}, {"sx", &Key::scaleX},
                                                              {"sy", &Key::scaleY},     {"alpha", &Key::alpha}};
    const std::string name = scanner.word();
    if (name == "ease") {
        key.ease = true;
        return;
    }
    scanner.expect('=');
    if (name == "scale") {
        key.scaleX = key.scaleY = scanner.number();
    } else if (members.contains(name)) {
        key.*members.at(name) = scanner.number();
    } else {
        scanner.refuse();
    }
}

}  // namespace

Scanner::Scanner(Element element, const char* attribute)
    : element_(element), attribute_(attribute), next_(element.attribute(attribute).value()) {}

bool Scanner::atEnd() {
    next_ += std::strspn(next_, " \t\r\n,");
    return *next_ == '\0';
}

bool Scanner::atNumber() {
    // `atEnd` must come first: it skips the blanks, and `strchr` would also find the terminating
    // zero and take the end for a number.
    return !atEnd() && std::strchr("0123456789+-.", *next_);
}

bool Scanner::skip(char character) {
    if (atEnd() || *next_ != character) return false;
    ++next_;
    return true;
}

void Scanner::expect(char character) {
    if (!skip(character)) refuse();
}

char Scanner::letter() {
    if (atEnd()) refuse();
    return *next_++;
}

std::string Scanner::word() {
    std::string text(1, letter());
    while (std::isalpha(static_cast<unsigned char>(*next_))) text += *next_++;
    return text;
}

double Scanner::number() {
    // `from_chars` accepts neither a plus sign nor leading blanks. This call passes over both,
    // even when there is no plus.
    skip('+');
    double value = 0;
    const auto [end, error] = std::from_chars(next_, next_ + strnlen(next_, 32), value);
    // `from_chars` also reads `inf` and `nan`, which the second test turns away.
    if (error != std::errc() || !std::isfinite(value)) refuse();
    next_ = end;
    return value;
}

void Scanner::refuse() const {
    fail(element_, std::string("cannot read ") + attribute_ + " at \"" + std::string(next_).substr(0, 24) + "\"");
}

Matrix transformOf(Element element) {
    Matrix matrix;
    for (Scanner scanner(element, "transform"); !scanner.atEnd();) matrix = matrix * readTransform(scanner);
    if (!is(element, "use")) return matrix;
    // The offset comes last in the product and so acts first, inside the element's own transform.
    // A missing x or y counts as 0.
    return matrix * Matrix::translation(element.attribute("x").as_double(), element.attribute("y").as_double());
}

Rect rectOf(Element element, const char* attribute) {
    Scanner scanner(element, attribute);
    // The braces matter: they guarantee evaluation from left to right, which the arguments of an
    // ordinary call do not have.
    const Rect rect{scanner.number(), scanner.number(), scanner.number(), scanner.number()};
    if (!scanner.atEnd() || rect.empty()) scanner.refuse();
    return rect;
}

FrameSet framesOf(Element element) {
    FrameSet frames;
    const std::string text = element.attribute("data-frames").value();
    // The loop runs at least once, so a missing or empty attribute fails below instead of giving
    // no frames.
    for (const char* at = text.c_str(); *at || frames.ranges.empty(); at += std::strspn(at, " ,")) {
        FrameSet::Range range{0, 0};
        const char* end = text.c_str() + text.size();
        at = std::from_chars(at, end, range.first).ptr;
        // `from_chars` leaves its target alone when it finds no number. In `1-3, 8-` the first
        // range therefore ends at 3, while the second keeps `openEnd`.
        range.last = *at == '-' ? openEnd : range.first;
        if (*at == '-') at = std::from_chars(at + 1, end, range.last).ptr;
        if (range.first < 1 || range.last < range.first) fail(element, "cannot read data-frames \"" + text + "\"");
        frames.ranges.push_back(range);
    }
    return frames;
}

std::vector<Key> keysOf(Element element) {
    std::vector<Key> keys;
    for (Scanner scanner(element, "data-keys"); !scanner.atEnd();) {
        // Each key starts as a copy of the one before, so `1: x=5; 9: y=3` has x at 5 in both.
        // Only `ease` is not carried over. Starting from frame 0 makes 1 the lowest frame allowed.
        Key key = keys.empty() ? Key{.frame = 0} : keys.back();
        const int frame = static_cast<int>(scanner.number());
        if (frame <= key.frame) fail(element, "the keys must be in the order of their frames");
        key.frame = frame;
        key.ease = false;
        scanner.expect(':');
        while (!scanner.atEnd() && !scanner.skip(';')) readKeyValue(scanner, key);
        keys.push_back(key);
    }
    return keys;
}

}  // namespace mossgate::bake
