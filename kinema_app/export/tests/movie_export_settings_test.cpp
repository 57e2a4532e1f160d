// A movie export's frame rate, its writer settings from each movie preset, and the checks
// of those settings against the sources.
#include "export/movie_export_settings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "expected_matchers.hpp"

using platform::testing::Succeeded;

namespace exports {
namespace {

using media_core::MovieContainer;
using media_core::MovieSettings;
using media_core::SoundKind;
using media_core::VideoCodec;
using media_core::VideoMode;

// A usable rate is reduced to lowest terms, as 48/2 to 24/1. The cases at 1/100 and 1000 are kept,
// while 1/1000 and 2002/2 = 1001 lie outside and give 30/1, as does a zero in either half.
TEST(MovieExportSettings, TheFrameRateIsTheCompositionsReducedOrThirty) {
    const struct {
        model::Rate rate, want;
    } cases[] = {
        {{60, 1}, {60, 1}},   {{30000, 1001}, {30000, 1001}},
        {{48, 2}, {24, 1}},   {{1, 1000}, {30, 1}},
        {{1, 100}, {1, 100}}, {{1000, 1}, {1000, 1}},
        {{2002, 2}, {30, 1}}, {{0, 1}, {30, 1}},
        {{25, 0}, {30, 1}},   {{0, 0}, {30, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(export_frame_rate(c.rate), c.want) << c.rate.num << "/" << c.rate.den;
    }
}

// An unknown id fails the test but still returns a reference. ASSERT cannot be used in a function
// that returns a value, so an empty preset stands in; it is static because the reference must
// outlive the call.
const media_core::ExportPreset& preset(std::string_view id) {
    const media_core::ExportPreset* p = media_core::export_preset_by_id(id);
    EXPECT_NE(p, nullptr) << id;
    static const media_core::ExportPreset none{};
    return p ? *p : none;
}

// The bit rate is the preset's own times rate / 30, and never less than the preset's own: 12000 x
// 45 / 30 = 18000, while 24 frames per second keeps 12000.
TEST(MovieExportSettings, BitRatesGrowWithFrameRatesAboveThirty) {
    const struct {
        const char* preset;
        model::Rate rate;
        std::uint32_t kbps;
    } cases[] = {
        {"youtube_1080p", {60, 1}, 24000},
        {"youtube_1080p", {24, 1}, 12000},
        {"youtube_1080p", {30, 1}, 12000},
        {"youtube_1080p", {45, 1}, 18000},
        {"youtube_1080p", {1, 100}, 12000},
        {"instagram_reel", {60, 1}, 16000},  // the preset's ceiling of 30 does not apply
    };
    for (const auto& c : cases) {
        // The size is far below 1080p and the bit rates still come out in full, so they follow the
        // frame rate and not the picture size.
        const MovieSettings s = movie_settings_for_export(preset(c.preset), c.rate, {1, 1}, 640, 360);
        EXPECT_EQ(s.mode, VideoMode::AverageBitRate) << c.preset;
        EXPECT_EQ(s.video_kbps, c.kbps) << c.preset << " at " << c.rate.num << "/" << c.rate.den;
        // The rate itself passes through unchanged, even where it is below 30 and the bit rate no
        // longer follows it.
        EXPECT_EQ(s.rate_num, c.rate.num);
        EXPECT_EQ(s.rate_den, c.rate.den);
    }
}

TEST(MovieExportSettings, EachMoviePresetGivesItsCodecContainerAndSound) {
    // The values that differ between presets are in the table; what all five share is checked once
    // in the loop below.
    const struct {
        const char* preset;
        VideoCodec codec;
        MovieContainer container;
        SoundKind sound;
        std::uint32_t aac_kbps;  // 0 for PCM sound
        VideoMode mode;
    } cases[] = {
        {"youtube_1080p", VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::Aac, 320, VideoMode::AverageBitRate},
        {"smaller_hevc", VideoCodec::Hevc, MovieContainer::Mpeg4, SoundKind::Aac, 256, VideoMode::ConstantQuality},
        {"master_prores", VideoCodec::ProRes422, MovieContainer::QuickTime, SoundKind::LinearPcm, 0,
         VideoMode::ConstantQuality},
        {"transparent_prores", VideoCodec::ProRes4444, MovieContainer::QuickTime, SoundKind::LinearPcm, 0,
         VideoMode::ConstantQuality},
        {"transparent_hevc", VideoCodec::HevcWithAlpha, MovieContainer::QuickTime, SoundKind::Aac, 256,
         VideoMode::ConstantQuality},
    };
    for (const auto& c : cases) {
        // Names the preset in every failure of this pass, so the checks below need no message of
        // their own.
        SCOPED_TRACE(c.preset);
        // Sizes the presets' own and the builder's smallest do not change.
        const MovieSettings s = movie_settings_for_export(preset(c.preset), {30000, 1001}, {7, 2}, 10, 3000);
        EXPECT_EQ(s.codec, c.codec);
        EXPECT_EQ(s.container, c.container);
        EXPECT_EQ(s.sound, c.sound);
        EXPECT_EQ(s.mode, c.mode);
        EXPECT_EQ(s.aac_kbps, c.aac_kbps);
        // The sample size matters only for uncompressed sound, so nothing is asserted about it for
        // the AAC presets.
        if (c.sound == SoundKind::LinearPcm) {
            EXPECT_EQ(s.pcm_bits, 24u);
        }
        EXPECT_EQ(s.sample_rate, 48000u);
        EXPECT_EQ(s.channels, 2u);
        EXPECT_EQ(s.width, 10u);
        EXPECT_EQ(s.height, 3000u);
        EXPECT_EQ(s.rate_num, 30000u);
        EXPECT_EQ(s.rate_den, 1001u);
        // The length stays an exact fraction and is not turned into seconds. The extra parentheses
        // keep the macro from splitting the braces at their comma.
        EXPECT_EQ(s.duration, (media_core::Rational{7, 2}));
        // 0.75 and 2.0 have exact binary forms, so comparing floats for equality holds here.
        EXPECT_EQ(s.quality, 0.75f);
        EXPECT_EQ(s.keyframe_interval, 2.0f);
    }
}

// A request that passes with both picture and sound, from which each case departs. Fields not set
// here keep the defaults of MovieSettings. The size reappears in the messages, as in "14 x 2160"
// when only the width changes.
MovieSettings writable() {
    MovieSettings s;
    s.width = 3840;
    s.height = 2160;
    s.sound = SoundKind::Aac;
    s.duration = {1, 30};
    return s;
}

// Limits are tried from both sides where it matters: sizes 16 and 8192 pass, 14 and 10000 do not,
// and 1081 fails for being odd. The NaN quality needs its own case because every ordered
// comparison with NaN is false, so a test for "below 0 or above 1" would let it through.
TEST(MovieExportSettings, ChecksRefuseWhatTheWriterCannotMake) {
    const struct {
        const char* text;  // behind "invalid request: "; empty when the request passes
        std::function<void(MovieSettings&)> change;
        // Whether the sources deliver a picture and sound. Both must agree with the settings' mode
        // and sound kind, so a case that turns off one side only expects a refusal.
        bool frames = true, sound = true;
    } cases[] = {
        {"", [](MovieSettings&) {}},
        {"", [](MovieSettings& s) { s.width = s.height = 16; }},
        {"", [](MovieSettings& s) { s.width = 8192; }},
        {"", [](MovieSettings& s) { s.sound = SoundKind::None; }, true, false},
        {"", [](MovieSettings& s) { s.mode = VideoMode::NoVideo; }, false, true},
        {"", [](MovieSettings& s) { s.container = MovieContainer::QuickTime, s.sound = SoundKind::LinearPcm; }},
        {"the export has no length",
         [](MovieSettings& s) {
             s.duration = {0, 1};
         }},
        {"the export has no length",
         [](MovieSettings& s) {
             // A negative length gets the same answer as a zero one.
             s.duration = {-1, 2};
         }},
        {"10000 x 1000 cannot be encoded (even sizes from 16 to 8192)",
         [](MovieSettings& s) { s.width = 10000, s.height = 1000; }},
        {"14 x 2160 cannot be encoded (even sizes from 16 to 8192)", [](MovieSettings& s) { s.width = 14; }},
        {"3840 x 1081 cannot be encoded (even sizes from 16 to 8192)", [](MovieSettings& s) { s.height = 1081; }},
        {"an M4A file holds sound only", [](MovieSettings& s) { s.container = MovieContainer::M4a; }},
        {"ProRes goes in a MOV file", [](MovieSettings& s) { s.codec = VideoCodec::ProRes422Proxy; }},
        {"ProRes goes in a MOV file", [](MovieSettings& s) { s.codec = VideoCodec::ProRes4444; }},
        {"quality or keyframe interval out of range", [](MovieSettings& s) { s.quality = 1.5f; }},
        {"quality or keyframe interval out of range", [](MovieSettings& s) { s.quality = std::nanf(""); }},
        {"quality or keyframe interval out of range", [](MovieSettings& s) { s.keyframe_interval = 0; }},
        {"the sound format cannot be encoded", [](MovieSettings& s) { s.channels = 9; }},
        {"the sound format cannot be encoded", [](MovieSettings& s) { s.channels = 0; }},
        {"the sound format cannot be encoded", [](MovieSettings& s) { s.sample_rate = 7999; }},
        {"the sound format cannot be encoded", [](MovieSettings& s) { s.sample_rate = 192001; }},
        {"uncompressed sound goes in a MOV file", [](MovieSettings& s) { s.sound = SoundKind::LinearPcm; }},
        {"the settings and the sources disagree about the picture",
         [](MovieSettings& s) { s.mode = VideoMode::NoVideo; }},
        {"the settings and the sources disagree about the sound", [](MovieSettings&) {}, true, false},
        {"the settings and the sources disagree about the sound", [](MovieSettings& s) { s.sound = SoundKind::None; }},
        {"the export has neither picture nor sound",
         [](MovieSettings& s) { s.mode = VideoMode::NoVideo, s.sound = SoundKind::None; }, false, false},
        // The first failing check speaks.
        {"the export has no length", [](MovieSettings& s) { s.duration = {}, s.width = 1, s.channels = 0; }},
        {"7 x 2160 cannot be encoded (even sizes from 16 to 8192)",
         [](MovieSettings& s) { s.width = 7, s.container = MovieContainer::M4a; }},
        {"the sound format cannot be encoded", [](MovieSettings& s) { s.channels = 9, s.sound = SoundKind::LinearPcm; },
         true, false},
    };
    // The last three cases each break several rules and so fix the order of the checks: length
    // comes before size, size before container, and the sound format before both the container's
    // sound rule and the agreement with the sources.
    for (const auto& c : cases) {
        // A new copy for each case, since the change edits it in place and would otherwise carry
        // over into the next.
        MovieSettings s = writable();
        c.change(s);
        const auto checked = check_movie_request(s, c.frames, c.sound);
        if (std::string(c.text).empty()) {
            EXPECT_THAT(checked, Succeeded());
            continue;
        }
        // Ends the test when a bad request passes, because there is then no error to read below.
        ASSERT_FALSE(checked) << c.text;
        EXPECT_EQ(checked.error().kind(), media_core::MediaError::Kind::Invalid);
        EXPECT_EQ(checked.error().display(), "invalid request: " + std::string(c.text));
    }
}

}  // namespace
}  // namespace exports
