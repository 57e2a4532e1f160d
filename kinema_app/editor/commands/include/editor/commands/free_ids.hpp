#pragma once
// Ids for records added to a project, checked so that they never wrap past the largest one.

#include <algorithm>
#include <cstdint>
#include <optional>

namespace editor::commands {

// Adds `offset` to `id`; false, `id` untouched, when the sum would wrap.
inline bool shifted(std::uint64_t& id, std::uint64_t offset) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(id, offset, &sum)) return false;
    id = sum;
    return true;
}

// One past the largest id of `list` (1 for an empty list); none when the largest is the
// last there is.
template <class List>
std::optional<std::uint64_t> next_free_id(const List& list) {
    std::uint64_t largest = 0;
    for (const auto& v : list) largest = std::max(largest, v.id);
    if (!shifted(largest, 1)) return std::nullopt;
    return largest;
}

}  // namespace editor::commands
