/*
 * Bundles a colour transform with the channel counts and alpha flags of its two sides.
 */
#include "raster-core/pixel_converter.hpp"

#include <utility>

namespace raster_core {

PixelConverter pixel_converter(color_core::LibraryTransform transform, PixelSide source, PixelSide destination,
                               std::uint8_t mode) {
    // Alpha adds one to a side's count: three colours with alpha make 4.
    return PixelConverter{std::move(transform),
                          color_channels(source.mode) + (source.alpha ? 1u : 0u),
                          color_channels(destination.mode) + (destination.alpha ? 1u : 0u),
                          source.alpha,
                          destination.alpha,
                          mode};
}

}  // namespace raster_core
