#pragma once
// How many threads one session runs its operators on.

#include <cstdint>

namespace cutout {

// The online processors clamped to 2..8; 4 when the count is unknown (0 or below).
std::uint32_t intra_op_threads(long online_processors);

// The count of online processors the system reports, or -1.
long online_processors();

}  // namespace cutout
