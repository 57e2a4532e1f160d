/*
 * Replaces the global operator new and delete to count heap use across all threads. Each new
 * raises the count, the live bytes and perhaps the peak, and freeing a block lowers the live
 * bytes. Both sides measure with malloc_usable_size, so the sums cancel. Callers reset, run their
 * code, then read the totals.
 */
#include "alloc_meter.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void note_allocated(void* p) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t now = live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once this total or a larger one is stored.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

void release(void* p) {
    if (!p) return;
    // The size must be read before the block is freed.
    live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

namespace bench {

AllocStats alloc_stats() { return {allocations.load(), live.load(), peak.load()}; }

void reset_alloc_peak() {
    allocations = 0;
    // Live bytes carry on, since older blocks are still to be freed; the peak restarts from them.
    peak = live.load();
}

}  // namespace bench

// GCC takes the replaced pair for the built-in one and would warn about malloc paired
// with delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // malloc(0) may return null, which would pass for a failure.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    note_allocated(p);
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
