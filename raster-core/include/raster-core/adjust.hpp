#pragma once
// Applying adjustments to straight colour, pixel by pixel, in every colour model.
//
// Levels, curves, invert and posterize run through 4097-entry tables built once per
// call; the other kinds run their colour formula on each pixel (in gray through a grey
// triple, in cmyk on the first three channels with a black-channel table for the fourth,
// in lab through sRGB). Only the adjustment is read; `apply_adjustment` runs its rows on
// the worker pool, the rest on the calling thread.

#include <array>
#include <optional>
#include <vector>

#include "pictures/float_image.hpp"
#include "raster-core/adjustment.hpp"
#include "raster-core/color_mode.hpp"

namespace raster_core {

using AdjustTable = std::vector<float>;  // 4097 entries, for inputs i / 4096

struct PreparedAdjustment {
    std::optional<AdjustTable> master;
    // One slot per colour channel of the mode.
    std::vector<std::optional<AdjustTable>> channels;
    // Whether the master applies to every colour channel or to channel 0 only (lab).
    bool master_on_all = true;
    // cmyk, kinds without tables: the fourth channel's curve.
    std::optional<AdjustTable> black;
    const Adjustment* adjustment = nullptr;
};

PreparedAdjustment prepare_adjustment(const Adjustment& adjustment, ColorMode mode);

// Adjusts the colour channels `colours[0..color_channels(mode))` of one pixel.
void adjust_pixel(const PreparedAdjustment& prepared, float* colours, ColorMode mode);

// The colour formula on one straight RGB triple, in place.
void adjust_rgb(const Adjustment& adjustment, std::array<float, 3>& rgb);

// Adjusts every whole pixel of `image` (colour channels of `mode`, then further channels
// that are left alone) in place.
void apply_adjustment(const Adjustment& adjustment, pictures::FloatImage& image, ColorMode mode);

// `source` is premultiplied colour plus alpha around the wanted rectangle, with a border
// of `adjustment_margin` pixels on every side. Returns the wanted rectangle adjusted, as
// straight colour plus alpha. Shadows/highlights in gray and rgb weigh each pixel by a
// blurred copy of its surroundings.
pictures::FloatImage adjust_region(const Adjustment& adjustment, const pictures::FloatImage& source, ColorMode mode);

// 91 for shadows/highlights, 0 for every other kind.
std::int32_t adjustment_margin(const Adjustment& adjustment);

}  // namespace raster_core
