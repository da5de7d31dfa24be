#pragma once

#include <string_view>

// The labels of the root's frames.
namespace mossgate::screen {

inline constexpr std::string_view title = "playPage";
inline constexpr std::string_view levelSelect = "levelpage";
inline constexpr std::string_view room = "addlevel";
inline constexpr std::string_view summary = "scorepage";

}  // namespace mossgate::screen
