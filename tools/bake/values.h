#pragma once

#include "tools/bake/source.h"

// Readers of attribute values. Each fails with the element's place if the value makes no sense.
namespace mossgate::bake {

// The end of a range such as "8-".
inline constexpr int openEnd = 10'000;

// Reads numbers and words from an attribute's value, skipping blanks and commas.
class Scanner {
public:
    Scanner(Element element, const char* attribute);

    bool atEnd();
    bool atNumber();
    bool skip(char character);
    void expect(char character);
    char letter();
    std::string word();
    double number();
    [[noreturn]] void refuse() const;

private:
    Element element_;
    const char* attribute_;
    const char* next_;
};

// With a `use` element's x and y.
Matrix transformOf(Element element);
Rect rectOf(Element element, const char* attribute);
FrameSet framesOf(Element element);
std::vector<Key> keysOf(Element element);

}  // namespace mossgate::bake
