/*
 * Checks how an export preset and a composition's rate and size become MovieSettings, and how
 * frame counts and AAC bit rates are derived from those settings. Most tests call
 * movie_settings_from_preset() with a made-up preset that sets just the values under test. The
 * last two pin the preset table itself, by row and by id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "media-core/export_preset.hpp"
#include "media-core/movie_settings.hpp"

namespace {

using namespace media_core;

// The rate comes first here but the bit rate comes first in ExportPreset, so the two swap places
// in the initializer. Both have the same type, so the compiler wouldn't notice a mix-up.
ExportPreset preset_with(std::optional<std::uint32_t> rate, std::optional<std::uint32_t> kbps) {
    return {"test", "Test", kbps, rate, AacSound{16}, {}, MovieContainer::Mpeg4, VideoCodec::H264};
}

struct RateCase {
    std::uint32_t num, den, preset, want_num, want_den;
};

TEST(MovieSettings, PresetRateOnlyLowersTheCompositionRate) {
    // A preset rate is an upper bound. 60000/1001 under a bound of 30 becomes 30000/1001, not
    // 30/1, so the fractional family is kept, and 24 stays 24. A bound of 0 counts as none.
    for (const RateCase& c :
         {RateCase{30000, 1001, 30, 30000, 1001}, RateCase{60000, 1001, 30, 30000, 1001}, RateCase{60, 1, 30, 30, 1},
          RateCase{24, 1, 30, 24, 1}, RateCase{60, 1, 0, 60, 1}, RateCase{60000, 1001, 0, 60000, 1001}}) {
        SCOPED_TRACE(testing::Message() << c.num << "/" << c.den << " with " << c.preset);
        const MovieSettings s = movie_settings_from_preset(preset_with(c.preset, {}), {1, 1}, c.num, c.den, 64, 64);
        EXPECT_EQ(s.rate_num, c.want_num);
        EXPECT_EQ(s.rate_den, c.want_den);
    }
}

TEST(MovieSettings, BitRateFollowsTheFrameRate) {
    // A preset's bit rate is raised for a fast movie but not lowered for a slow one: 8000 becomes
    // 16000 at 60 frames per second and stays 8000 at 24.
    EXPECT_EQ(movie_settings_from_preset(preset_with({}, 8000), {1, 1}, 60, 1, 64, 64).video_kbps, 16000u);
    EXPECT_EQ(movie_settings_from_preset(preset_with({}, 8000), {1, 1}, 24, 1, 64, 64).video_kbps, 8000u);
    const MovieSettings low = movie_settings_from_preset(preset_with({}, 50), {1, 1}, 30, 1, 64, 64);
    // 50 kbps is lifted to the minimum of 100.
    EXPECT_EQ(low.video_kbps, 100u);
    EXPECT_EQ(low.mode, VideoMode::AverageBitRate);
    // Without a bit rate in the preset there is nothing to aim for, so the mode becomes constant
    // quality.
    EXPECT_EQ(movie_settings_from_preset(preset_with({}, {}), {1, 1}, 30, 1, 64, 64).mode, VideoMode::ConstantQuality);
}

TEST(MovieSettings, SidesAreEvenAndAtLeastSixteen) {
    const MovieSettings odd = movie_settings_from_preset(preset_with({}, {}), {1, 1}, 30, 1, 1919, 1081);
    // Odd sides are rounded down to even ones, 1919 to 1918, and sides that are too small are
    // raised, 9 to 16.
    EXPECT_EQ(odd.width, 1918u);
    EXPECT_EQ(odd.height, 1080u);
    const MovieSettings tiny = movie_settings_from_preset(preset_with({}, {}), {1, 1}, 30, 1, 9, 9);
    EXPECT_EQ(tiny.width, 16u);
    EXPECT_EQ(tiny.height, 16u);
}

TEST(MovieSettings, FixedValuesAndSound) {
    const MovieSettings s = movie_settings_from_preset(*export_preset_by_id("master_prores"), {5, 2}, 25, 1, 64, 64);
    EXPECT_EQ(s.nv12_colour_code, 256u);
    EXPECT_EQ(s.quality, 0.75f);
    EXPECT_EQ(s.sample_rate, 48000u);
    EXPECT_EQ(s.channels, 2u);
    EXPECT_TRUE(s.optimize_for_network);
    EXPECT_EQ(s.sound, SoundKind::LinearPcm);
    EXPECT_EQ(s.container, MovieContainer::QuickTime);
    EXPECT_EQ(s.duration, (Rational{5, 2}));
    // Row 10 is the sound-only preset. It is taken by position because export_preset_by_id() gives
    // null for its id.
    EXPECT_EQ(movie_settings_from_preset(export_presets()[10], {1, 1}, 30, 1, 64, 64).mode, VideoMode::NoVideo);
}

TEST(MovieSettings, AacBitRateIsClamped) {
    MovieSettings s;
    s.aac_kbps = 16;
    // The result is in bits, the setting in kilobits, and it is held between 32000 and 512000: 16
    // is raised to the lower end, 640 cut to the upper.
    EXPECT_EQ(aac_bits_per_second(s), 32000u);
    s.aac_kbps = 640;
    EXPECT_EQ(aac_bits_per_second(s), 512000u);
}

TEST(MovieSettings, FrameCountRoundsUp) {
    MovieSettings s;
    s.rate_num = 30000;
    s.rate_den = 1001;
    s.duration = {5, 2};
    // 5/2 s × 30000/1001 is 74.93 frames, and the started frame counts, so 75. A negative duration
    // gives 0 and doesn't wrap around in the unsigned result.
    EXPECT_EQ(movie_frame_count(s), 75u);
    s.duration = {-1, 1};
    EXPECT_EQ(movie_frame_count(s), 0u);
    s.duration = {1, 1};
    s.mode = VideoMode::NoVideo;
    EXPECT_EQ(movie_frame_count(s), 0u);
}

TEST(MovieSettings, AvailableCodecsLeaveOutHevcWithAlpha) {
    const std::span<const VideoCodec> codecs = available_video_codecs();
    // The encoder for this codec isn't offered, in line with write_movie(), which refuses it. The
    // list is also kept in enum order.
    EXPECT_EQ(std::count(codecs.begin(), codecs.end(), VideoCodec::HevcWithAlpha), 0);
    EXPECT_EQ(std::count(codecs.begin(), codecs.end(), VideoCodec::H264), 1);
    EXPECT_TRUE(std::is_sorted(codecs.begin(), codecs.end()));
}

TEST(ExportPreset, LooksUpSevenIdsOfTheTable) {
    const std::span<const ExportPreset> table = export_presets();
    ASSERT_EQ(table.size(), 11u);
    for (const std::size_t row : {0u, 2u, 5u, 6u, 7u, 8u, 9u}) {
        // Compares addresses: the lookup returns a pointer into the table, not to a copy.
        EXPECT_EQ(export_preset_by_id(table[row].id), &table[row]) << table[row].id;
    }
    // These ids are in the table, as rows 1, 3, 4 and 10, but the lookup doesn't find them. Code
    // that needs them has to go through export_presets(), and callers of the lookup must allow for
    // null.
    for (const std::string_view id : {"youtube_4k", "tiktok", "web_small", "audio_aac"}) {
        EXPECT_EQ(export_preset_by_id(id), nullptr) << id;
    }
    EXPECT_EQ(export_preset_by_id("master_prores")->label, "Master for further editing (ProRes)");
    // Ids are compared with case.
    EXPECT_EQ(export_preset_by_id("MASTER_PRORES"), nullptr);
    EXPECT_EQ(export_preset_by_id(""), nullptr);
}

TEST(ExportPreset, TableHoldsTheDocumentedValues) {
    struct Row {
        std::string_view id;
        std::optional<std::uint32_t> kbps, rate;
        std::uint32_t aac_kbps;  // 0 for 24-bit linear PCM
        VideoCodec codec;
    };
    // The order counts, since rows are matched by position, and other tests take presets by index.
    // An empty kbps or rate means the preset leaves that value open.
    const Row rows[] = {
        {"youtube_1080p", 12000, {}, 320, VideoCodec::H264},
        {"youtube_4k", 40000, {}, 320, VideoCodec::Hevc},
        {"instagram_reel", 8000, 30, 256, VideoCodec::H264},
        {"tiktok", 10000, 60, 256, VideoCodec::H264},
        {"web_small", 3000, 30, 128, VideoCodec::H264},
        {"same_as_sequence", {}, {}, 256, VideoCodec::H264},
        {"smaller_hevc", {}, {}, 256, VideoCodec::Hevc},
        {"master_prores", {}, {}, 0, VideoCodec::ProRes422},
        {"transparent_prores", {}, {}, 0, VideoCodec::ProRes4444},
        {"transparent_hevc", {}, {}, 256, VideoCodec::HevcWithAlpha},
        {"audio_aac", {}, {}, 256, VideoCodec::None},
    };
    // Has to stop the test on a mismatch, because the loop indexes the table by this list's
    // length.
    ASSERT_EQ(export_presets().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.id);
        const ExportPreset& preset = export_presets()[i];
        EXPECT_EQ(preset.id, row.id);
        EXPECT_EQ(preset.video_kbps, row.kbps);
        EXPECT_EQ(preset.frame_rate, row.rate);
        EXPECT_EQ(preset.codec, row.codec);
        if (row.aac_kbps == 0) {
            // Has to be fatal: std::get on the wrong alternative would throw.
            ASSERT_TRUE(std::holds_alternative<PcmSound>(preset.sound));
            EXPECT_EQ(std::get<PcmSound>(preset.sound).bits, 24u);
        } else {
            ASSERT_TRUE(std::holds_alternative<AacSound>(preset.sound));
            EXPECT_EQ(std::get<AacSound>(preset.sound).kbps, row.aac_kbps);
        }
    }
}

}  // namespace
