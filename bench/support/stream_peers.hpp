#pragma once
// Bare reference loops over float pictures: the memory traffic a step cannot do without.

#include <algorithm>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/parallel_rows.hpp"

namespace bench {

// One serial copy of `floats` samples, on the calling thread.
struct SerialCopy {
    std::vector<float> from, to;
    explicit SerialCopy(std::size_t floats) : from(floats, 0.5f), to(floats) {}
    void operator()() {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
    }
};

// `passes` passes of c = a + b over pictures of `rows` rows of `row_floats` samples,
// split over rows on the worker pool.
struct AddPasses {
    std::size_t rows, row_floats, passes;
    std::vector<float> a, b, c;
    AddPasses(std::size_t rows_, std::size_t row_floats_, std::size_t passes_)
        : rows(rows_), row_floats(row_floats_), passes(passes_), a(rows * row_floats, 0.5f),
          b(rows * row_floats, 0.25f), c(rows * row_floats) {}
    void operator()() {
        for (std::size_t pass = 0; pass < passes; ++pass) {
            platform::parallel_rows(rows, [&](std::size_t first, std::size_t last) {
                for (std::size_t i = first * row_floats; i < last * row_floats; ++i) c[i] = a[i] + b[i];
            });
            benchmark::DoNotOptimize(c.data());
        }
    }
};

}  // namespace bench
