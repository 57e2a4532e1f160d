// The export's size factor and GIF rate limits, the output size per format and the movie
// presets of the formats.
#include "export/export_size.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace exports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each number is fed to both functions, which hold it to different ranges: 0.05 to 1 for the scale
// and 1 to 50 for the rate. So 120 becomes 1 as a scale and 50 as a rate. NaN has no nearest bound
// and gets a fixed value instead, 1 and 15.
TEST(ExportSize, ScaleAndGifRateAreHeldToTheirRanges) {
    const struct {
        double given, scale, rate;
    } cases[] = {
        {0.01, 0.05, 1}, {3.0, 1, 3}, {0, 0.05, 1}, {120, 1, 50}, {0.5, 0.5, 1}, {-2, 0.05, 1}, {kNaN, 1, 15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(export_scale(c.given), c.scale) << c.given;
        EXPECT_EQ(gif_frame_rate(c.given), c.rate) << c.given;
    }
    EXPECT_EQ(gif_frame_rate(24), 24);
}

// Pictures round to the nearest whole pixel and never fall below 1, while movies go up to an even
// size of at least 2. A 5 × 3 composition at 0.5 is 2.5 × 1.5, so a GIF is 3 × 2 and a movie 4 ×
// 2. A zero side still yields the minimum, and a scale above 1 counts as 1.
TEST(ExportSize, PicturesRoundAndMoviesAreEvenAndAtLeastTwo) {
    const struct {
        ExportFormat format;
        std::uint32_t w, h;
        double scale;
        OutputSize want;
    } cases[] = {
        {ExportFormat::H264, 1001, 601, 1, {1002, 602}},
        {ExportFormat::HevcAlpha, 1001, 601, 1, {1002, 602}},
        {ExportFormat::PngSequence, 1001, 601, 1, {1001, 601}},
        {ExportFormat::Gif, 1001, 601, 1, {1001, 601}},
        {ExportFormat::Lottie, 1001, 601, 1, {1001, 601}},
        {ExportFormat::PngSequence, 16, 16, 0.05, {1, 1}},
        {ExportFormat::ProRes, 16, 16, 0.05, {2, 2}},
        {ExportFormat::Gif, 16, 16, 0.01, {1, 1}},  // held to 0.05
        {ExportFormat::Gif, 5, 3, 0.5, {3, 2}},  // 2.5 and 1.5 round away from zero
        {ExportFormat::Hevc, 5, 3, 0.5, {4, 2}},
        {ExportFormat::PngSequence, 1920, 1080, 3.0, {1920, 1080}},  // never enlarged
        {ExportFormat::PngSequence, 0, 0, 1, {1, 1}},
        {ExportFormat::ProRes4444, 0, 7, 1, {2, 8}},
    };
    for (const auto& c : cases) {
        const OutputSize got = export_output_size(c.format, c.w, c.h, c.scale);
        EXPECT_EQ(got, c.want) << int(c.format) << ": " << c.w << "x" << c.h << " at " << c.scale << " gave "
                               << got.width << "x" << got.height;
    }
}

// One column drives both checks: a format is a movie format exactly when it has a preset, so the
// two functions cannot drift apart unnoticed. The value 200 matches none of the formats listed
// here and must give no preset rather than some default.
TEST(ExportSize, MovieFormatsNameTheirPresets) {
    const struct {
        ExportFormat format;
        std::optional<std::string_view> preset;
    } cases[] = {
        {ExportFormat::H264, "youtube_1080p"},
        {ExportFormat::Hevc, "smaller_hevc"},
        {ExportFormat::ProRes, "master_prores"},
        {ExportFormat::ProRes4444, "transparent_prores"},
        {ExportFormat::HevcAlpha, "transparent_hevc"},
        {ExportFormat::PngSequence, std::nullopt},
        {ExportFormat::Gif, std::nullopt},
        {ExportFormat::Lottie, std::nullopt},
        {ExportFormat{200}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(preset_for_format(c.format), c.preset) << int(c.format);
        EXPECT_EQ(is_movie_format(c.format), c.preset.has_value()) << int(c.format);
    }
}

}  // namespace
}  // namespace exports
