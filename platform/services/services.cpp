#include "platform/services/services.h"

#include <algorithm>
#include <array>

namespace mossgate {
namespace {

// The length of the UTF-8 sequence of a printable character that starts the text, or 0.
std::size_t printableLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned first = byte(0);
    if (first >= 0x20 && first < 0x7f) return 1;
    std::size_t length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc2 ? 2 : 0;
    if (length == 0 || first > 0xf4) return 0;
    char32_t point = first & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3f);
    }
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    const bool control = point < 0xa0;  // the second set of control characters, U+0080 to U+009F
    const bool surrogate = point >= 0xd800 && point < 0xe000;
    return point < least[length] || control || surrogate || point > 0x10ffff ? 0 : length;
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string line;
    while (!text.empty()) {
        const std::size_t length = printableLength(text);
        const char first = text.front();
        if (first == '\\') {
            line += "\\\\";
        } else if (length > 0) {
            line += text.substr(0, length);
        } else if (first == '\n' || first == '\t' || first == '\r') {
            line += first == '\n' ? "\\n" : first == '\t' ? "\\t" : "\\r";
        } else {
            constexpr const char* digits = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(first);
            line += {'\\', 'x', digits[byte >> 4], digits[byte & 15]};
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return line;
}

// A front end that runs one copy of the game at a time, or that reads and writes all within one call, needs no more.
bool Storage::update(const std::string& name, const Change& change) {
    const std::optional<std::string> text = change(read(name));
    return text && write(name, *text);
}

void Application::openLink(const std::string& url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c <= '~'; });
    if (web && plain) openWebLink(url);
}

}  // namespace mossgate
