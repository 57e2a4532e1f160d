/*
 * Works out the pixel size of an export and holds its scale and GIF rate to their ranges, with a
 * default in place of NaN.
 */
#include "export/export_size.hpp"

#include <algorithm>
#include <cmath>

#include "platform/saturate.hpp"

namespace exports {

namespace {

std::uint32_t scaled_side(std::uint32_t side, double scale, bool movie) {
    std::uint32_t out = std::max<std::uint32_t>(platform::saturate_u32(std::round(side * scale)), movie ? 2 : 1);
    // A movie side of 1918 at 0.5 comes to 959 and is raised to the even 960; UINT32_MAX steps
    // down instead, since adding 1 would wrap to 0.
    if (movie && out % 2 == 1) out = out == UINT32_MAX ? out - 1 : out + 1;
    return out;
}

}  // namespace

double export_scale(double scale) { return std::isnan(scale) ? 1.0 : std::clamp(scale, 0.05, 1.0); }

double gif_frame_rate(double rate) { return std::isnan(rate) ? 15.0 : std::clamp(rate, 1.0, 50.0); }

bool is_movie_format(ExportFormat format) { return preset_for_format(format).has_value(); }

OutputSize export_output_size(ExportFormat format, std::uint32_t width, std::uint32_t height, double scale) {
    const double s = export_scale(scale);
    const bool movie = is_movie_format(format);
    return {scaled_side(width, s, movie), scaled_side(height, s, movie)};
}

}  // namespace exports
