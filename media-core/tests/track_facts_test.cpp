/*
 * Checks what is worked out from a movie's parsed box tables: frame rate, key frame times, start
 * timecode, and the merge of these facts into a probe. The tracks are built by hand, so the tables
 * can be broken, contradictory or far larger than the file behind them. Sample tables are
 * run-length coded, and several expected values come from walking the runs by count, not from one
 * entry per sample. Broken tables are expected to give an empty result or to have their bad
 * entries skipped.
 */
#include <gtest/gtest.h>

#include "box_builder.hpp"
#include "media-core/codec_ids.hpp"
#include "media-core/track_facts.hpp"

namespace {

using namespace media_core;
using namespace media_core::testing;

// Builds a video track whose timing runs are pairs of sample count and duration in timescale
// ticks.
BoxTrack timed(std::uint32_t timescale, std::vector<SttsEntry> pairs) {
    BoxTrack t;
    t.handler = four_cc("vide");
    t.media_timescale = timescale;
    t.time_to_sample = std::move(pairs);
    return t;
}

TEST(TrackFacts, FrameTiming) {
    // The last frame's odd duration of 500 does not make the rate variable.
    EXPECT_EQ(frame_timing(timed(30000, {{100, 1001}, {1, 500}})),
              (FrameTiming{FrameRate{30000, 1001}, ConstantRate{}}));
    EXPECT_EQ(frame_timing(timed(30000, {{1, 1001}})), (FrameTiming{FrameRate{30000, 1001}, ConstantRate{}}));
    EXPECT_EQ(frame_timing(timed(0, {{1, 1001}})), FrameTiming{});
    // A run without samples and a run without duration leave nothing to take a rate from.
    EXPECT_EQ(frame_timing(timed(600, {{0, 20}, {5, 0}})), FrameTiming{});

    const FrameTiming variable = frame_timing(timed(30000, {{10, 1000}, {10, 1010}}));
    ASSERT_TRUE(std::holds_alternative<VariableRate>(variable.mode));
    EXPECT_NEAR(std::get<VariableRate>(variable.mode).min_fps, 29.7029, 1e-4);
    EXPECT_DOUBLE_EQ(std::get<VariableRate>(variable.mode).max_fps, 30.0);
    // The average: 20 frames over 10 * 1000 + 10 * 1010 = 20100 ticks of 1/30000 s is 29.8507 a
    // second, kept to thousandths.
    EXPECT_EQ(variable.rate, (FrameRate{29851, 1000}));
}

TEST(TrackFacts, KeyFrameTimes) {
    BoxSummary summary;
    summary.tracks.push_back(timed(30, {{90, 1}}));
    // Sample numbers count from 1, so 0 and 91 name no sample among the 90 and are dropped; the
    // rest come out in time order.
    summary.tracks[0].sync_samples = std::vector<std::uint32_t>{61, 0, 1, 31, 91};
    EXPECT_EQ(key_frame_times(summary, 0), (std::vector<Rational>{{0, 1}, {1, 1}, {2, 1}}));

    BoxSummary shifted;
    shifted.tracks.push_back(timed(600, {{2, 20}}));
    shifted.tracks[0].sample_sizes = {1, 1};
    shifted.tracks[0].composition_offsets = {{1, -20}, {1, 40}};
    // Without a sync table both samples count as key frames: 0 - 20 and 20 + 40 ticks of 1/600 s.
    // Times below zero are kept.
    EXPECT_EQ(key_frame_times(shifted, 0), (std::vector<Rational>{{-1, 30}, {1, 10}}));

    shifted.tracks[0].media_start = 40;
    // The media start of 40 is taken off both: -60 and 20 ticks.
    EXPECT_EQ(key_frame_times(shifted, 0), (std::vector<Rational>{{-1, 10}, {1, 30}}));
}

TEST(TrackFacts, KeyFrameTimesOfHugeTables) {
    // Timing runs claiming 20000000 samples, as a tiny file can.
    BoxSummary summary;
    summary.tracks.push_back(timed(10, {{3, 1}, {0, 7}, {19999997, 2}}));
    BoxTrack& track = summary.tracks[0];
    track.composition_offsets = {{2, 0}, {1, 5}};

    track.sync_samples = std::vector<std::uint32_t>{20000000, 3, 1, 3};
    // Sample 3 is at tick 2 plus an offset of 5, and is listed twice because the table names it
    // twice. The last sample is at 3 + 19999996 * 2 = 39999995 ticks of 1/10 s, with no offset
    // since those runs end at sample 3.
    EXPECT_EQ(key_frame_times(summary, 0), (std::vector<Rational>{{0, 1}, {7, 10}, {7, 10}, {7999999, 2}}));

    // Without a sync table, only the samples with data are key frames.
    track.sync_samples.reset();
    track.sample_sizes = {4, 4};
    EXPECT_EQ(key_frame_times(summary, 0), (std::vector<Rational>{{0, 1}, {1, 10}}));
    track.sample_sizes.clear();
    track.constant_sample_size = 100;
    // The second argument bounds the samples when their size is constant: 299 bytes hold two of
    // 100, and 300 hold three.
    EXPECT_EQ(key_frame_times(summary, 299), (std::vector<Rational>{{0, 1}, {1, 10}}));
    EXPECT_EQ(key_frame_times(summary, 300), (std::vector<Rational>{{0, 1}, {1, 10}, {7, 10}}));
}

struct TimecodeCase {
    const char* label;
    std::uint32_t timescale, frame_duration;
    std::uint8_t fps;
    bool drop;
    std::uint32_t first_size;
    std::optional<Timecode> result;
};

TEST(TrackFacts, StartTimecode) {
    const Bytes file = cat({zeros(16), be({{108000, 4}})});
    // The rate is timescale over frame duration where those are given, and otherwise the whole
    // frames per second. The drop flag survives at 30000/1001 but is cleared at 24000/1001.
    const TimecodeCase cases[] = {
        {"drop frame at 29.97", 30000, 1001, 30, true, 4, Timecode{108000, {30000, 1001}, true}},
        {"23.976 never drops", 24000, 1001, 24, true, 4, Timecode{108000, {24000, 1001}, false}},
        {"frames per second only", 0, 0, 25, false, 4, Timecode{108000, {25, 1}, false}},
        {"no rate at all", 0, 0, 0, false, 4, std::nullopt},
        {"a first sample of 3 bytes", 30000, 1001, 30, false, 3, std::nullopt},
    };
    for (const TimecodeCase& c : cases) {
        BoxTrack tc;
        tc.handler = four_cc("tmcd");
        tc.timecode_entry = TimecodeEntry{c.timescale, c.frame_duration, c.fps, c.drop};
        tc.sample_count = 1;
        tc.sample_sizes = {c.first_size};
        // One sample in the first chunk, so the timecode is read at that chunk's offset, just past
        // the 16 zero bytes.
        tc.sample_to_chunk = {{1, 1}};
        tc.chunk_offsets = {16};
        MemorySource source(file);
        EXPECT_EQ(read_start_timecode(source, file.size(), {tc}, {}), c.result) << c.label;
    }
}

TEST(TrackFacts, StartTimecodeOfLargeTables) {
    const Bytes file = cat({zeros(16), be({{108000, 4}})});
    BoxTrack tc;
    tc.handler = four_cc("tmcd");
    tc.timecode_entry = TimecodeEntry{0, 0, 25, false};
    tc.sample_count = 20000000;
    tc.constant_sample_size = 4;
    // The first run holds no samples, so the first sample sits in chunk 2, at offset 16. Reading
    // offset 0 would give a timecode of 0.
    tc.sample_to_chunk = {{0, 0}, {2, 20000000}};
    tc.chunk_offsets = {0, 16};
    MemorySource source(file);
    EXPECT_EQ(read_start_timecode(source, file.size(), {tc}, {}), (Timecode{108000, {25, 1}, false}));

    // Running out of sizes before the sample count is reached gives none, even past the first.
    tc.constant_sample_size = 0;
    tc.sample_sizes = {4, 4};
    EXPECT_EQ(read_start_timecode(source, file.size(), {tc}, {}), std::nullopt);
    // Two sizes now cover the two samples claimed, and the same timecode is found again.
    tc.sample_count = 2;
    EXPECT_EQ(read_start_timecode(source, file.size(), {tc}, {}), (Timecode{108000, {25, 1}, false}));
    // A chunk run going backwards is broken.
    tc.sample_to_chunk = {{2, 1}, {1, 1}};
    EXPECT_EQ(read_start_timecode(source, file.size(), {tc}, {}), std::nullopt);
}

TEST(TrackFacts, MergeFillsOnlyWhatIsUnknown) {
    BoxSummary summary;
    BoxTrack other = timed(25, {{50, 1}});
    other.track_id = 9;
    other.sample_sizes.assign(50, 1);
    BoxTrack box = timed(30000, {{60, 1001}});
    box.track_id = 2;
    box.sample_count = 60;
    // 65536 stands for 1.0 in this 16.16 matrix, which describes a quarter turn.
    box.matrix = {0, 65536, 0, -65536, 0, 0, 0, 0, 0};
    box.pixel_aspect = PixelAspect{4, 3};
    box.color = ColorDescription{true, ColorMatrix::Bt601, ColorPrimaries::Bt709, TransferFunction::Bt709};
    // The unrelated track comes first, so the facts checked below are right only if tracks are
    // matched by id and not by position.
    summary.tracks = {other, box};

    MediaProbe probe;
    VideoTrackInfo video;
    video.track_id = 2;
    // Known before the merge, so it must outlast the box's Bt709 primaries while the other colour
    // fields are filled in.
    video.color.primaries = ColorPrimaries::Bt2020;
    probe.video = {video};
    merge_box_facts(summary, probe);
    const VideoTrackInfo& v = probe.video[0];
    EXPECT_EQ(v.frame_rate, (FrameRate{30000, 1001}));
    EXPECT_TRUE(std::holds_alternative<ConstantRate>(v.frame_rate_mode));
    EXPECT_EQ(v.frame_count, 60u);
    EXPECT_EQ(v.rotation, 90);
    EXPECT_EQ(v.pixel_aspect, (PixelAspect{4, 3}));
    EXPECT_EQ(v.color, (ColorDescription{true, ColorMatrix::Bt601, ColorPrimaries::Bt2020, TransferFunction::Bt709}));
    EXPECT_EQ(probe.key_frames.size(), 50u);  // the first video box track's
}

}  // namespace
