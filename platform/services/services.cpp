#include "platform/services/services.h"

namespace mossgate {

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
