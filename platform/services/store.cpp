#include "platform/services/store.h"

#include <nlohmann/json.hpp>

namespace mossgate {
namespace {

using Values = std::map<std::string, double>;

// Nothing, unless the text is an object of numbers alone. Anything else is not what the game wrote, so none of it is
// used: the whole text is kept aside instead.
std::optional<Values> valuesOf(const std::string& text, std::string& why) {
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_number()) {
            why = "the value of \"" + key + "\" is not a number";
            return std::nullopt;
        }
        values[key] = value.get<double>();
    }
    return values;
}

std::string textOf(const Values& values) {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
        document[key] = whole ? nlohmann::json(static_cast<std::int64_t>(value)) : nlohmann::json(value);
    }
    return document.dump(2) + "\n";
}

}  // namespace

Store::Store(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {
    // Under the same guard as a write, so that two copies starting together do not both set a damaged text aside.
    storage_.update(name_, [this](const Storage::Found& found) {
        leftAlone_ = !take(found);
        return std::nullopt;
    });
}

std::optional<double> Store::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

bool Store::update(const std::function<void()>& change) {
    if (leftAlone_) {
        change();
        return false;
    }
    const bool written = storage_.update(name_, [&](const Storage::Found& found) -> std::optional<std::string> {
        leftAlone_ = !take(found);
        values_.merge(std::map(unwritten_));
        change();
        return leftAlone_ ? std::nullopt : std::optional(textOf(values_));
    });
    unwritten_ = written ? Values() : values_;
    return written;
}

bool Store::take(const Storage::Found& found) {
    using Kind = Storage::Found::Kind;
    std::string why = found.why;
    switch (found.kind) {
        case Kind::unreadable:
            return false;
        case Kind::nothing:
            values_.clear();
            return true;
        case Kind::text:
            if (std::optional<Values> values = valuesOf(found.text, why)) {
                values_ = std::move(*values);
                return true;
            }
            break;
        case Kind::damaged:
            break;
    }
    // Without the guard another copy may be saving: the text is set aside at a save that has it.
    if (found.guarded && !storage_.setAside(name_, why)) return false;
    values_.clear();
    return true;
}

}  // namespace mossgate
