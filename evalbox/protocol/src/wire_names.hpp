#pragma once
// The names the messages carry on the wire, each list in the order of the alternatives
// of its variant, so that readers and writers reach a kind by its position.

#include <array>
#include <string_view>

namespace evalbox {

// The "type" of a `Request`.
inline constexpr std::array<std::string_view, 3> kRequestNames = {"hello", "evaluate", "shutdown"};
// The "type" of a `Response`.
inline constexpr std::array<std::string_view, 3> kResponseNames = {"hello", "results", "failed"};
// The "type" of a `PropValue`.
inline constexpr std::array<std::string_view, 5> kKindNames = {"number", "angle", "vec2", "vec3", "color"};

}  // namespace evalbox
