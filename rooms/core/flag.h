#pragma once

#include <string>
#include <string_view>

namespace mossgate {

// One fact about a room, such as open(13). It starts false, and once set it stays set for the visit.
struct Flag {
    std::string_view family;
    int number = 0;  // 0 for a flag that stands alone

    std::string name() const { return std::string(family) + (number == 0 ? "" : std::to_string(number)); }

    constexpr bool operator==(const Flag&) const = default;
    constexpr bool operator<(const Flag& other) const {
        return family == other.family ? number < other.number : family < other.family;
    }
};

struct FlagFamily {
    std::string_view name;

    constexpr Flag operator()(int number) const { return {name, number}; }
};

}  // namespace mossgate
