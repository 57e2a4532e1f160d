#pragma once
// Rows split over the worker pool. Every row is computed on its own, so the result does
// not depend on the split.

#include <cstddef>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace raster {

// Calls body(first, last) for disjoint row ranges covering [0, rows).
template <class Body>
void parallel_rows(std::size_t rows, const Body& body) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, rows),
                      [&](const tbb::blocked_range<std::size_t>& r) { body(r.begin(), r.end()); });
}

}  // namespace raster
