#include "platform/services/store.h"

#include <nlohmann/json.hpp>

namespace mossgate {

Store::Store(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {
    const std::optional<std::string> text = storage_.read(name_);
    if (!text) return;
    const auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        storage_.setAside(name_);
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number()) values_[key] = value.get<double>();
    }
}

std::optional<double> Store::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool Store::flush() {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
        document[key] = whole ? nlohmann::json(static_cast<std::int64_t>(value)) : nlohmann::json(value);
    }
    return storage_.write(name_, document.dump(2) + "\n");
}

}  // namespace mossgate
