#pragma once

#include <cstddef>

namespace animation {

// The most keys one track may hold.
inline constexpr std::size_t kMaxKeys = 100000;

}  // namespace animation
