#pragma once
// The engine's calls that allocate pictures sized by their caller: a refused allocation
// becomes the memory error instead of an exception leaving the engine.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"
#include "platform/refused_allocation.hpp"
#include "raster-core/raster_error.hpp"

namespace raster_core {

inline RasterError refused_allocation() {
    return RasterError{
        RasterError::Picture{pictures::PictureError{pictures::PictureError::TooLarge{pictures::too_large::kMemory}}}};
}

// w × h, throwing std::bad_alloc where the product does not fit.
inline std::size_t checked_pixels(std::size_t w, std::size_t h) {
    if (w != 0 && h > SIZE_MAX / w) throw std::bad_alloc();
    return w * h;
}

// `body()`, or the memory error when one of its allocations was refused.
template <class F>
auto guard_allocation(F&& body) {
    return platform::unless_refused(std::forward<F>(body), refused_allocation());
}

}  // namespace raster_core
