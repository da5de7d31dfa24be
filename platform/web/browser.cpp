#include "platform/web/browser.h"

namespace mossgate {

using emscripten::val;

Browser::Browser(const val& page)
    : storage_(page["storage"]),
      sound_(page["sound"]),
      application_(page["application"]),
      random_(application_.call<std::uint32_t>("seed")) {}

// The page answers a text, null if there is none, or false if it cannot be read.
Storage::Found Browser::read(const std::string& name) {
    const val text = storage_.call<val>("read", name);
    if (text.isNull()) return {};
    if (!text.isString()) return {.kind = Found::Kind::unreadable, .why = "the browser refuses it"};
    return {.kind = Found::Kind::text, .text = text.as<std::string>()};
}

bool Browser::write(const std::string& name, const std::string& text) {
    return storage_.call<bool>("write", name, text);
}

// The reason may name a key of the damaged text, which the page tells as it is.
bool Browser::setAside(const std::string& name, const std::string& why) {
    return storage_.call<bool>("setAside", name, oneLine(why));
}

void Browser::playMusic() {
    sound_.call<void>("playMusic");
}

void Browser::stopAll() {
    sound_.call<void>("stopAll");
}

void Browser::keepAwake() {
    application_.call<void>("keepAwake");
}

void Browser::exit() {
    application_.call<void>("exit");
}

std::string Browser::architecture() const {
    return application_.call<std::string>("architecture");
}

Application::Progress Browser::progress() const {
    const val bytes = application_.call<val>("progress");
    return {.loadedBytes = bytes["loaded"].as<std::uint32_t>(), .totalBytes = bytes["total"].as<std::uint32_t>()};
}

void Browser::log(std::string_view line) {
    application_.call<void>("log", std::string(line));
}

void Browser::openWebLink(const std::string& url) {
    application_.call<void>("openLink", url);
}

}  // namespace mossgate
