#include "platform/services/services.h"

namespace mossgate {

void Application::openLink(const std::string& url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    const bool plain = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c <= '~'; });
    if (web && plain) openWebLink(url);
}

}  // namespace mossgate
