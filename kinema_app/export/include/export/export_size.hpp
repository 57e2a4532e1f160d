#pragma once
// The size and rate an export works at, from its settings and the composition.

#include <cstdint>

#include "export/export_settings.hpp"

namespace exports {

// The settings' size factor held to 0.05..1; a factor that is no number counts as 1.
double export_scale(double scale);

// The settings' GIF frame rate held to 1..50; a rate that is no number counts as the
// editor's 15.
double gif_frame_rate(double rate);

// Whether `format` writes a movie (H264 to HevcAlpha).
bool is_movie_format(ExportFormat format);

struct OutputSize {
    std::uint32_t width = 0, height = 0;
    bool operator==(const OutputSize&) const = default;
};

// The composition's size times the held scale, each side rounded half away from zero and
// at least 1; for movies at least 2 and even (an odd side grows by one).
OutputSize export_output_size(ExportFormat format, std::uint32_t width, std::uint32_t height, double scale);

}  // namespace exports
