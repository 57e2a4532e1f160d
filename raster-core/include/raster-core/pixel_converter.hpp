#pragma once
// The plan of a pixel conversion between two colour models: the colour transform, each
// side's channels and alpha, and the converting side's mode byte.

#include <cstddef>
#include <cstdint>

#include "color-core/converter.hpp"
#include "raster-core/color_mode.hpp"

namespace raster_core {

// One side of a conversion: its colour model and whether an alpha channel follows.
struct PixelSide {
    ColorMode mode = ColorMode::Rgb;
    bool alpha = false;
};

struct PixelConverter {
    color_core::LibraryTransform transform;
    std::size_t source_channels = 0;  // colour channels plus alpha
    std::size_t destination_channels = 0;
    bool source_alpha = false;
    bool destination_alpha = false;
    std::uint8_t mode = 0;  // the caller's own
};

PixelConverter pixel_converter(color_core::LibraryTransform transform, PixelSide source, PixelSide destination,
                               std::uint8_t mode);

}  // namespace raster_core
