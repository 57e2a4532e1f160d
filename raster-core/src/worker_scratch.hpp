#pragma once
// Scratch floats for the workers of one parallel call.

#include <cstddef>
#include <vector>

#include <tbb/enumerable_thread_specific.h>

namespace raster_core {

// Room for `size` floats for each worker, made on the worker's first use and kept for
// the rest of the call.
class WorkerScratch {
public:
    explicit WorkerScratch(std::size_t size) : scratch_([size] { return std::vector<float>(size); }) {}

    float* local() { return scratch_.local().data(); }

private:
    tbb::enumerable_thread_specific<std::vector<float>> scratch_;
};

}  // namespace raster_core
