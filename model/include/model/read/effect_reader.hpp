#pragma once
// Reading a layer's effect stack from the project document: each node is one object
// holding "enabled", the tag "kind" (a kind's name or index) and that kind's parameter
// keys side by side.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/effect.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model {

// The index of a kind's name, compared exactly; any other text is an unknown variant
// listing every kind's name.
platform::json::Read<std::size_t> effect_kind_from_str(std::string_view name);

// `n` itself when it is below the number of kinds; otherwise "invalid value: integer `n`,
// expected variant index 0 <= i < N", N being that number.
platform::json::Read<std::size_t> effect_kind_from_index(std::uint64_t n);

// The elements of a layer's "effects" array (the caller has checked that it is an
// array), one node each and in order. The first element that fails fails the whole
// list with its message. Only the first `keep` nodes are kept; each further one is read
// and dropped. The messages of the effect parameters expect the style that names null
// "null" and short number pairs "a sequence of 2 f64 values".
platform::json::Read<std::vector<EffectNode>> read_effect_list(std::span<const platform::json::Value> elements,
                                                               const platform::json::ReadStyle& style,
                                                               std::size_t keep);

}  // namespace model
