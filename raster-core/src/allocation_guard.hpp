#pragma once
// The engine's calls that allocate pictures sized by their caller: a refused allocation
// becomes the memory error instead of an exception leaving the engine.

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"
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
auto guard_allocation(F&& body) -> tl::expected<std::invoke_result_t<F&>, RasterError> {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            body();
            return {};
        } else {
            return body();
        }
    } catch (const std::bad_alloc&) {
        return tl::unexpected(refused_allocation());
    } catch (const std::length_error&) {
        return tl::unexpected(refused_allocation());
    }
}

}  // namespace raster_core
