#pragma once
// Counts the program's heap use through the replaced global operator new and delete:
// allocations made, bytes live, and the highest bytes live since the last reset.

#include <cstddef>

namespace bench {

struct AllocStats {
    std::size_t allocations = 0;
    std::size_t live_bytes = 0;
    std::size_t peak_bytes = 0;
};

AllocStats alloc_stats();
// Starts a new peak from the bytes live now, and a new allocation count.
void reset_alloc_peak();

// The heap `run` takes at its peak, over what was live before it.
template <class F>
std::size_t peak_of(F&& run) {
    reset_alloc_peak();
    const std::size_t before = alloc_stats().live_bytes;
    run();
    return alloc_stats().peak_bytes - before;
}

}  // namespace bench
