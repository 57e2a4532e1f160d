#pragma once
// Rows split over the worker pool. The pool halves the range down to single rows at most;
// every row is computed on its own, so the result does not depend on the split. Users link
// oneTBB themselves.

#include <cstddef>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace platform {

// Calls body(first, last) for disjoint row ranges covering [0, rows); per-range scratch
// belongs in the body.
template <class Body>
void parallel_rows(std::size_t rows, const Body& body) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows, 1),
                      [&](const tbb::blocked_range<std::size_t>& r) { body(r.begin(), r.end()); });
}

}  // namespace platform
