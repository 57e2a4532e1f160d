#pragma once
// The scale at which vector content of a size in layer units is rasterised: lowered, never
// cropped, until the picture keeps within 16384 pixels a side and 67108864 in all.

#include <cmath>

namespace compositor {

inline constexpr double kMostRasterSide = 16384;

inline double limit_raster_scale(double width, double height, double scale) {
    constexpr double kMostPixels = 67108864;
    if (scale * width > kMostRasterSide) scale = kMostRasterSide / width;
    if (height * scale > kMostRasterSide) scale = kMostRasterSide / height;
    const double pixels = width * scale * height * scale;
    if (pixels > kMostPixels) scale = std::sqrt(kMostPixels / pixels) * scale;
    return scale;
}

}  // namespace compositor
