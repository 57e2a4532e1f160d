// The movie export's sound: clips of the composition read from their files, re-timed,
// placed in the range and mixed at their levels, two channels read block by block.
#include "export/sound_mix.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numeric>

#include "animation/animated_ops.hpp"
#include "animation/kind_functions.hpp"
#include "captured_log.hpp"
#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"
#include "sound_fixtures.hpp"

using platform::testing::CapturedLog;
using platform::testing::LogLine;
using platform::testing::Succeeded;

namespace exports {
namespace {

using Samples = std::vector<std::int16_t>;
using testing::RecordedProgress;
using testing::write_wav;

// Binary fractions of a second fall on whole frames at this rate.
constexpr std::uint32_t kRate = 1024;

// A 16-bit value divided by 32768 is exact in a float, and so are sums of a few of them. That is
// why many tests here can compare with ASSERT_EQ instead of a tolerance.
float sample(std::int16_t n) { return float(n) / 32768.0f; }

// n, n + step, ... of `frames` samples.
Samples ramp(std::size_t frames, std::int16_t first, std::int16_t step) {
    // ramp(4, 1, 3) gives 1, 4, 7, 10. With a step other than 0 the value tells the position in
    // the source, so a read that is off by one frame fails. Keep frames and step small enough that
    // the values stay within 16 bits.
    Samples s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = std::int16_t(first + std::int16_t(i) * step);
    return s;
}

struct Channels {
    std::vector<float> left, right;
};

// The whole mix, read in blocks of 7 frames into a buffer with one float to spare.
Channels read_all(SoundMix& mix) {
    Channels c;
    // Fifteen floats hold seven stereo frames and one spare. The filler -9 lies outside the range
    // of the test sounds, so a write to the spare float is noticed.
    std::vector<float> block(15, -9.0f);
    for (std::uint64_t at = 0;;) {
        const auto n = mix.read_frames(block, at);
        EXPECT_THAT(n, Succeeded());
        // A read of 0 frames is the end of the mix. A failed read also leaves the loop, after the
        // expectation above has recorded it.
        if (!n || *n == 0) break;
        EXPECT_EQ(block[14], -9.0f) << "a half pair is left alone";
        for (std::size_t i = 0; i < *n; ++i) {
            c.left.push_back(block[2 * i]);
            c.right.push_back(block[2 * i + 1]);
        }
        // The position moves on by what was returned, not by 7, since the last block is usually
        // short: 256 frames are 36 blocks of 7 and one of 4.
        at += *n;
    }
    EXPECT_EQ(c.left.size(), mix.frame_count());
    return c;
}

// in and out bound when the layer is heard in its composition, while start is where the layer's
// own time is 0. With in later than start, the source is entered partway through.
model::Layer sound_layer(std::uint64_t id, std::uint64_t asset, double in, double out, double start = 0) {
    model::Layer l = render::testing::layer_of(id, model::content::Audio{asset, 0.0});
    l.in_point = in;
    l.out_point = out;
    l.start = start;
    return l;
}

model::Asset sound_asset(std::uint64_t id, std::optional<std::string> path) {
    model::Asset a;
    a.id = id;
    a.kind = model::AssetKind::Audio;
    a.path = std::move(path);
    return a;
}

struct SoundMixTest : ::testing::Test {
    platform::PrivateFolder folder = platform::PrivateFolder::create("export-sound").value();
    RecordedProgress progress;

    // Returns the full path for assets that are to be found without a document folder; a test of
    // relative paths uses the bare name instead.
    std::string wav(const std::string& name, std::vector<Samples> planes, std::uint32_t rate = kRate) {
        write_wav(folder / name, rate, planes);
        return (folder / name).string();
    }

    tl::expected<std::optional<SoundMix>, ExportError> mix(const model::Project& project, double start, double end,
                                                           bool saved = true) {
        // With saved false there is no document folder, as for a project never saved, so a
        // relative asset path has nothing to be resolved against.
        const auto folder_of = saved ? std::optional(folder.path()) : std::nullopt;
        return mix_composition_sound(project, project.comps[0], folder_of, start, end, kRate, 2, progress);
    }

    // The mix of clips whose asset 1 is the file at `path`.
    Channels mix_clips(const std::string& path, const std::vector<model::AudioClip>& clips, double start, double end) {
        model::Project project;
        project.assets = {sound_asset(1, path)};
        // No document folder is passed, so the path has to be absolute.
        auto mixed = mix_sound_clips(clips, project, std::nullopt, start, end, kRate, 2, progress);
        EXPECT_THAT(mixed, Succeeded());
        // Without a mix the result is empty, and the caller's check of the frame count then fails
        // before it indexes any samples.
        if (!mixed || !*mixed) return {};
        return read_all(**mixed);
    }
};

// start and end are seconds on the same time line as the mixed range, while source_start is a
// position in the source. With a negative speed the source is read backwards from source_start.
model::AudioClip clip_on(std::uint64_t asset, double start, double end, double source_start, double speed,
                         model::AnimNumber level = 0.0) {
    return {std::move(level), asset, start, end, source_start, speed, 0};
}

TEST_F(SoundMixTest, ClipsAtZeroDecibelsAreCopiedAndOverlapsAddUp) {
    // Stereo ramps for 0.125 s from 0; a mono level from 0.0625 s to 0.1875 s.
    const Samples up = ramp(128, 1, 3);
    const Samples down = ramp(128, -2, -5);
    const Samples mono(128, 700);
    model::Project project;
    // Asset 2 is named before its file is written, which works because files are read when the mix
    // is made. One path is absolute and the other relative to the folder, so both kinds are
    // covered.
    project.assets = {sound_asset(1, wav("stereo.wav", {up, down})), sound_asset(2, "mono.wav")};
    wav("mono.wav", {mono});
    model::Composition c = render::testing::comp(1, 16, 16);
    // The second layer's start equals its in point, so its source is heard from the beginning. At
    // 1024 frames per second it covers frames 64 to 191.
    c.layers = {sound_layer(1, 1, 0, 0.125), sound_layer(2, 2, 0.0625, 0.1875, 0.0625)};
    project.comps = {c};

    auto mixed = mix(project, 0, 0.25);
    ASSERT_THAT(mixed, Succeeded());
    ASSERT_TRUE(*mixed);
    EXPECT_EQ((*mixed)->frame_count(), 256u);
    const Channels got = read_all(**mixed);
    // Four stretches are checked: the stereo clip alone to frame 63, both added up to 127, the
    // mono clip alone to 191, then silence. The mono sound goes to both sides at full level, not
    // halved.
    for (std::size_t k = 0; k < 256; ++k) {
        const float first_left = k < 128 ? sample(up[k]) : 0.0f;
        const float first_right = k < 128 ? sample(down[k]) : 0.0f;
        const float second = k >= 64 && k < 192 ? sample(700) : 0.0f;
        ASSERT_EQ(got.left[k], first_left + second) << k;
        ASSERT_EQ(got.right[k], first_right + second) << k;
    }
}

TEST_F(SoundMixTest, AOneChannelMixIsTheAverageOfTheTwo) {
    const Samples up = ramp(128, 1, 3);
    const Samples down = ramp(128, -2, -5);
    model::Project project;
    project.assets = {sound_asset(1, wav("stereo.wav", {up, down}))};
    // The second clip starts 64 frames later but reads its source from 0, so at frame 64 of the
    // mix the source's frames 64 and 0 are heard together.
    const std::vector<model::AudioClip> clips = {clip_on(1, 0, 0.125, 0, 1), clip_on(1, 0.0625, 0.125, 0, 1)};
    auto mixed = mix_sound_clips(clips, project, std::nullopt, 0, 0.125, kRate, 1, progress);
    ASSERT_THAT(mixed, Succeeded());
    ASSERT_TRUE(*mixed);
    EXPECT_EQ((*mixed)->channels(), 1u);
    // In a mix of one channel 128 frames need 128 floats, and the extra one must stay untouched.
    // Had frames been counted as pairs, just 64 would have fitted.
    std::vector<float> block(128 + 1, -9.0f);
    const auto n = (*mixed)->read_frames(block, 0);
    ASSERT_THAT(n, Succeeded());
    ASSERT_EQ(*n, 128u) << "one float a frame";
    EXPECT_EQ(block[128], -9.0f);
    for (std::size_t k = 0; k < 128; ++k) {
        float want = 0.5f * (sample(up[k]) + sample(down[k]));
        if (k >= 64) want += 0.5f * (sample(up[k - 64]) + sample(down[k - 64]));
        ASSERT_FLOAT_EQ(block[k], want) << k;
    }
}

TEST_F(SoundMixTest, OnlyOneOrTwoChannelsAreMixedAndNoFileIsReadOtherwise) {
    model::Project project;
    project.assets = {sound_asset(1, wav("stereo.wav", {ramp(64, 1, 1), ramp(64, 1, 1)}))};
    const std::vector<model::AudioClip> clips = {clip_on(1, 0, 0.0625, 0, 1)};
    const struct {
        std::uint32_t channels;
        const char* text;
    } cases[] = {
        {0, "a sound mix has one or two channels, not 0"},
        {3, "a sound mix has one or two channels, not 3"},
        {6, "a sound mix has one or two channels, not 6"},
    };
    for (const auto& c : cases) {
        progress.clear();
        const auto mixed = mix_sound_clips(clips, project, std::nullopt, 0, 0.0625, kRate, c.channels, progress);
        ASSERT_FALSE(mixed) << c.channels;
        EXPECT_EQ(mixed.error().text, c.text);
        // A mix reports progress even for its first clip, so an empty list shows that the channel
        // count was refused before any clip was taken up.
        EXPECT_TRUE(progress.reports.empty()) << c.channels;
    }
}

TEST_F(SoundMixTest, AClipBeforeTheRangeIsHeardFromTheRangeStartAtItsLaterPosition) {
    const Samples up = ramp(256, 1, 1);
    model::Project project;
    project.assets = {sound_asset(1, wav("up.wav", {up}))};
    model::Composition c = render::testing::comp(1, 16, 16);
    c.layers = {sound_layer(1, 1, 0, 0.25)};
    project.comps = {c};

    // The range is frames 64 to 127 of the composition, while the mix counts from 0. Its first
    // frame must therefore be source frame 64, whose value in the ramp is 65.
    auto mixed = mix(project, 0.0625, 0.125);
    ASSERT_THAT(mixed, Succeeded());
    ASSERT_TRUE(*mixed);
    const Channels got = read_all(**mixed);
    ASSERT_EQ(got.left.size(), 64u);
    for (std::size_t k = 0; k < 64; ++k) ASSERT_EQ(got.left[k], sample(up[64 + k])) << k;
}

TEST_F(SoundMixTest, ClipsInNestedCompositionsSoundInTheTopCompositionsTime) {
    const Samples level(128, 1000);
    model::Project project;
    project.assets = {sound_asset(1, wav("level.wav", {level}))};
    model::Composition top = render::testing::comp(1, 16, 16);
    model::Layer nest = render::testing::layer_of(5, model::content::Precomp{2});
    // The nest begins at 0.125 s, frame 128, and its inner time 0 falls there too. The source has
    // 128 frames, so the sound ends at frame 256 although the inner layer runs on to 1 s.
    nest.in_point = 0.125;
    nest.out_point = 1;
    nest.start = 0.125;
    top.layers = {nest};
    model::Composition inner = render::testing::comp(2, 16, 16);
    inner.layers = {sound_layer(1, 1, 0, 1)};
    project.comps = {top, inner};

    auto mixed = mix(project, 0, 0.5);
    ASSERT_THAT(mixed, Succeeded());
    ASSERT_TRUE(*mixed);
    const Channels got = read_all(**mixed);
    for (std::size_t k = 0; k < got.left.size(); ++k) {
        ASSERT_EQ(got.left[k], k >= 128 && k < 256 ? sample(1000) : 0.0f) << k;
    }
}

TEST_F(SoundMixTest, SpeedPlaysTheSourceFasterSlowerOrNotAtAll) {
    // Half a full scale for 2 s: a re-timed copy keeps the level away from its ends.
    const std::string path = wav("steady.wav", {Samples(2 * kRate, 16384)});
    const double inf = std::numeric_limits<double>::infinity();
    // The source lasts 2 s, so it is heard for 2 / |speed| seconds: 1 s at speed 2 and 4 s at 0.5.
    // The extreme speeds 30, 0.01 and 0.0005, like NaN and infinity, give silence, not an error.
    const struct {
        double speed;
        double heard;  // seconds of the 5 s range at about the source's level
    } cases[] = {
        {1, 2}, {2, 1}, {0.5, 4}, {-1, 2}, {30, 0}, {0.01, 0}, {0.0005, 0}, {std::nan(""), 0}, {inf, 0},
    };
    for (const auto& c : cases) {
        // Backwards, the clip starts at the end of the source.
        const double source_start = c.speed < 0 ? 2 : 0;
        const Channels got = mix_clips(path, {clip_on(1, 0, 5, source_start, c.speed)}, 0, 5);
        ASSERT_EQ(got.left.size(), 5 * kRate);
        // The threshold is half the source's level of 0.5, so a soft edge left by re-timing moves
        // the count by a few frames at most, within the margin of 4.
        const auto loud = std::count_if(got.left.begin(), got.left.end(), [](float x) { return x > 0.25f; });
        EXPECT_NEAR(double(loud), c.heard * kRate, 4) << "speed " << c.speed;
        if (c.heard == 0) {
            // Silence has to be exactly 0 here; a faint remainder would pass the count above but
            // not this.
            EXPECT_TRUE(std::all_of(got.left.begin(), got.left.end(), [](float x) { return x == 0; }));
        } else {
            // The middle of the heard stretch is far from its edges: at speed 2 that is 1 s of
            // sound, read at frame 512.
            const double middle = got.left[std::size_t(c.heard * kRate / 2)];
            EXPECT_NEAR(middle, 0.5, 0.01) << "speed " << c.speed;
        }
    }
}

TEST_F(SoundMixTest, ClipsAtOneSpeedShareOneRetimedSound) {
    const std::string path = wav("steady.wav", {Samples(kRate, 1000)});
    model::Project project;
    project.assets = {sound_asset(1, path)};
    const struct {
        const char* name;
        double first, second;
        bool shared;
    } cases[] = {
        {"the same speed", 2, 2, true},
        {"backwards at the same speed", 2, -2, true},
        {"other speeds", 2, 3, false},
        {"the source's own speed", 1, -1, true},
    };
    for (const auto& c : cases) {
        // The second clip starts at 1 s, the end of the source, so that with a negative speed it
        // has sound to run back through.
        const std::vector<model::AudioClip> clips = {clip_on(1, 0, 1, 0, c.first), clip_on(1, 0, 1, 1, c.second)};
        auto mixed = mix_sound_clips(clips, project, std::nullopt, 0, 1, kRate, 2, progress);
        ASSERT_THAT(mixed, Succeeded()) << c.name;
        ASSERT_TRUE(*mixed) << c.name;
        const std::vector<MixClip>& got = (*mixed)->clips();
        ASSERT_EQ(got.size(), 2u) << c.name;
        // Speeds 2 and -2 share a sound, so the direction does not call for a copy of its own. A
        // clip at 2 and one at 3 need two.
        EXPECT_EQ(got[0].sound == got[1].sound, c.shared) << c.name;
    }
}

TEST_F(SoundMixTest, AClipOutsideTheRangeIsNeverRead) {
    std::ofstream(folder / "noise.wav") << "not a sound at all";
    model::Project project;
    project.assets = {sound_asset(1, (folder / "noise.wav").string())};
    // Taking the lines empties the log, so nothing logged earlier can be mistaken for a line from
    // this mix.
    CapturedLog::instance().take();
    auto mixed = mix_sound_clips({{clip_on(1, 2, 3, 0, 2)}}, project, std::nullopt, 0, 1, kRate, 2, progress);
    ASSERT_THAT(mixed, Succeeded());
    // Decoding this file would fail and log a line, as the "unreadable file" case further down
    // shows. An empty log therefore means that the clip from 2 to 3 s was dropped before its file
    // was opened.
    EXPECT_TRUE(CapturedLog::instance().take().empty()) << "the file was not decoded";
}

TEST_F(SoundMixTest, BackwardsSpeedReadsTheSourceFromItsEnd) {
    const Samples up = ramp(128, 1, 2);
    // The clip starts at source position 0.125 s, frame 128, one past the last frame, 127. Mix
    // frame k reads source frame 128 - k, so frame 0 is silent and frame 1 has the last sample.
    const Channels got = mix_clips(wav("up.wav", {up}), {clip_on(1, 0, 0.125, 0.125, -1)}, 0, 0.125);
    ASSERT_EQ(got.left.size(), 128u);
    EXPECT_EQ(got.left[0], 0.0f) << "the source's end lies past its last frame";
    for (std::size_t k = 1; k < 128; ++k) ASSERT_EQ(got.left[k], sample(up[128 - k])) << k;
}

TEST_F(SoundMixTest, LevelsAreHeldToTheirRangeAndFollowTheLayersTime) {
    const std::string path = wav("steady.wav", {Samples(kRate, 16384)});
    const double nan = std::nan("");
    // The gain is 10^(dB / 20), so -6.0206 dB halves the sound. Levels are held between -120 and
    // 24 dB: -200 gives the same 1e-6 as -120, and 30 gives 10^1.2, about 15.85. NaN counts as the
    // lowest level, so it cannot spread into the samples.
    const struct {
        double decibels;
        float gain;
    } constants[] = {{0, 1}, {-6.0206, 0.5f}, {-200, 1e-6f}, {-120, 1e-6f}, {30, 15.848932f}, {nan, 1e-6f}};
    for (const auto& c : constants) {
        const Channels got = mix_clips(path, {clip_on(1, 0, 1, 0, 1, c.decibels)}, 0, 1);
        ASSERT_EQ(got.left.size(), kRate);
        EXPECT_FLOAT_EQ(got.left[100], 0.5f * c.gain) << c.decibels << " dB";
        EXPECT_FLOAT_EQ(got.right[100], 0.5f * c.gain) << c.decibels << " dB";
    }

    // 0 dB at layer time 0 down to -20 dB at 1; the layer's time is 0 at -0.25 s.
    using Key = animation::Key<double>;
    const auto fade =
        animation::track_from_keys_number_boxed({Key{.time = 0, .value = 0}, Key{.time = 1, .value = -20}});
    ASSERT_THAT(fade, Succeeded());
    model::AudioClip faded = clip_on(1, 0, 1, 0, 1, *fade);
    // Layer time is mix time minus layer_start. At 0.25 s it is 0.5, halfway down the fade and so
    // -10 dB; at 0.75 s it reaches the last key, whose -20 dB then holds.
    faded.layer_start = -0.25;
    const Channels got = mix_clips(path, {faded}, 0, 1);
    ASSERT_EQ(got.left.size(), kRate);
    EXPECT_FLOAT_EQ(got.left[256], 0.5f * std::pow(10.0f, -0.5f)) << "-10 dB at 0.25 s";
    EXPECT_FLOAT_EQ(got.left[768], 0.5f * 0.1f) << "-20 dB from 0.75 s";
}

TEST_F(SoundMixTest, KeyedLevelsGiveEachFrameTheGainOfItsTime) {
    // Steady stretches between and outside keys, read in small and whole-range blocks.
    const std::string path = wav("steady.wav", {Samples(kRate, 16384)});
    using Key = animation::Key<double>;
    using animation::Interp;
    // The cases cover a level that is steady and then moves, one that jumps at its keys, and a dip
    // whose outer keys are equal. In the dip, comparing the level at the two ends of a block would
    // wrongly suggest a constant gain.
    const struct {
        const char* name;
        std::vector<Key> keys;
    } cases[] = {
        {"steady, then a ramp",
         {Key{.time = 0.25, .value = -6}, Key{.time = 0.5, .value = -6}, Key{.time = 0.75, .value = 0}}},
        {"held steps",
         {Key{.time = 0.25, .value = -12, .interp_out = Interp::Hold},
          Key{.time = 0.5, .value = -3, .interp_in = Interp::Hold, .interp_out = Interp::Hold},
          Key{.time = 0.6, .value = -12, .interp_in = Interp::Hold}}},
        {"a dip between equal ends",
         {Key{.time = 0.1, .value = 0}, Key{.time = 0.4, .value = -20}, Key{.time = 0.7, .value = 0}}},
    };
    for (const auto& c : cases) {
        const auto level = animation::track_from_keys_number_boxed(c.keys);
        ASSERT_THAT(level, Succeeded()) << c.name;
        // The block size is in floats: 7 holds 3 frames and one spare float, while 2 * kRate takes
        // the whole second in one read. The results must be identical, so a gain may not depend on
        // where a block begins.
        for (const std::size_t block : {std::size_t(7), std::size_t(2 * kRate)}) {
            model::Project project;
            project.assets = {sound_asset(1, path)};
            model::AudioClip clip = clip_on(1, 0, 1, 0, 1, *level);
            // Layer time now starts at -0.125, so the first frames lie before every key, where the
            // first key's value applies.
            clip.layer_start = 0.125;
            auto mixed = mix_sound_clips({{clip}}, project, std::nullopt, 0, 1, kRate, 2, progress);
            ASSERT_THAT(mixed, Succeeded()) << c.name;
            ASSERT_TRUE(*mixed) << c.name;
            std::vector<float> out(block);
            for (std::uint64_t at = 0; at < kRate;) {
                const auto n = (*mixed)->read_frames(out, at);
                ASSERT_THAT(n, Succeeded());
                // Without this check a read of 0 frames would leave the position where it is and
                // the loop would never end.
                ASSERT_GT(*n, 0u);
                for (std::size_t i = 0; i < *n; ++i) {
                    // kRate is a power of two, so this time is exact. The expected gain is worked
                    // out frame by frame, and the exact comparison below leaves no room for
                    // interpolating gains across a block.
                    const double t = double(at + i) / kRate - 0.125;
                    const float gain = std::pow(10.0f, float(animation::animated_value_at_number(*level, t)) / 20.0f);
                    ASSERT_EQ(out[2 * i], 0.5f * gain) << c.name << ", block " << block << ", frame " << at + i;
                }
                at += *n;
            }
        }
    }
}

TEST_F(SoundMixTest, SoundsThatCannotBeHadLeaveTheirClipsSilent) {
    const std::string good = wav("good.wav", {Samples(64, 100)});
    std::ofstream(folder / "noise.wav") << "not a sound at all";
    const struct {
        const char* name;
        std::optional<std::string> path;  // the asset's; no asset 1 when "-"
        bool saved;
        bool heard;
        bool logged;
    } cases[] = {
        {"absolute path", good, false, true, false},
        {"relative path in the document's folder", "good.wav", true, true, false},
        {"relative path of a document never saved", "good.wav", false, false, false},
        {"asset without a path", std::nullopt, true, false, false},
        {"no such asset", "-", true, false, false},
        {"missing file", "gone.wav", true, false, true},
        {"unreadable file", "noise.wav", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::Project project;
        // "-" stands for a project without asset 1, whereas std::nullopt is an asset that has no
        // path.
        if (c.path != "-") project.assets = {sound_asset(1, c.path)};
        model::Composition comp = render::testing::comp(1, 16, 16);
        // Two layers use the same asset, so a second decode or a second log line would be noticed.
        comp.layers = {sound_layer(1, 1, 0, 1), sound_layer(2, 1, 0, 1)};
        project.comps = {comp};
        CapturedLog::instance().take();
        auto mixed = mix(project, 0, 0.0625, c.saved);
        ASSERT_THAT(mixed, Succeeded());
        ASSERT_TRUE(*mixed) << "a composition with clips has a mix, if silent";
        const std::vector<MixClip>& clips = (*mixed)->clips();
        // Clips whose sound cannot be had are left out of the mix's list, not kept as silent
        // entries.
        EXPECT_EQ(clips.size(), c.heard ? 2u : 0u);
        if (clips.size() == 2) {
            EXPECT_EQ(clips[0].sound, clips[1].sound) << "one decode for both clips";
        }
        const std::vector<LogLine> lines = CapturedLog::instance().take();
        // A line is logged when a file was tried and failed. An asset without a path, a missing
        // asset and a relative path in an unsaved document stay quiet, as there is no file to try.
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u) << "a failure is remembered for the second clip";
        if (c.logged) {
            EXPECT_EQ(lines[0].level, platform::log::Level::Info);
            EXPECT_EQ(lines[0].target, "kinema_app::audio");
            EXPECT_THAT(lines[0].message, ::testing::StartsWith("a sound could not be read: "));
        }
        const Channels got = read_all(**mixed);
        // The range is 64 frames and two clips add up, so the sum is 128 samples of 100.
        EXPECT_EQ(std::accumulate(got.left.begin(), got.left.end(), 0.0f), c.heard ? 128 * sample(100) : 0.0f);
    }
}

TEST_F(SoundMixTest, SourcesAtOtherRatesAreBroughtToTheMixRate) {
    // The source has 4096 frames at 4096 per second, which is 1 s. If its rate were ignored, it
    // would last 4 s and fill the whole range of 2 s.
    const Channels got =
        mix_clips(wav("fast.wav", {Samples(4 * kRate, 8192)}, 4 * kRate), {clip_on(1, 0, 2, 0, 1)}, 0, 2);
    ASSERT_EQ(got.left.size(), 2 * kRate);
    // The threshold is half the level of 8192 / 32768 = 0.25, so soft edges from resampling barely
    // change the count.
    const auto loud = std::count_if(got.left.begin(), got.left.end(), [](float x) { return x > 0.125f; });
    EXPECT_NEAR(double(loud), kRate, 4) << "the 1 s of the source lasts 1 s";
    EXPECT_NEAR(got.left[kRate / 2], 0.25, 0.01);
}

TEST_F(SoundMixTest, NoClipsOrNoRangeIsNoSound) {
    model::Project project;
    project.assets = {sound_asset(1, wav("a.wav", {Samples(64, 100)}))};
    model::Composition c = render::testing::comp(1, 16, 16);
    project.comps = {c};
    auto none = mix(project, 0, 1);
    // No sound is a success that holds no mix, which is different from an error and from the
    // silent mix that unreadable clips give.
    ASSERT_THAT(none, Succeeded());
    EXPECT_FALSE(*none) << "no clips";

    c.layers = {sound_layer(1, 1, 0, 1)};
    project.comps = {c};
    // Both an empty range and one that ends before it starts count as no range, so the length
    // never turns negative.
    for (const auto& [start, end] : {std::pair{1.0, 1.0}, std::pair{1.0, 0.5}}) {
        auto empty = mix(project, start, end);
        ASSERT_THAT(empty, Succeeded());
        EXPECT_FALSE(*empty) << start << " to " << end;
    }
}

TEST_F(SoundMixTest, TheRangeIsCutAtFourHoursWithoutHoldingIt) {
    const std::vector<model::AudioClip> clips{clip_on(1, 0, 1e9, 0, 1)};
    model::Project project;
    project.assets = {sound_asset(1, wav("a.wav", {Samples(64, 100)}))};
    auto mixed = mix_sound_clips(clips, project, std::nullopt, 0, 1e9, 48000, 2, progress);
    ASSERT_THAT(mixed, Succeeded());
    ASSERT_TRUE(*mixed);
    // Four hours are 14400 s, here 691,200,000 frames. As stereo floats that would be about 5.5
    // GB, so the mix has to be worked out block by block as it is read.
    EXPECT_EQ((*mixed)->frame_count(), 14400u * 48000u);
    std::vector<float> tail(8, 1.0f);
    // The buffer has room for 4 frames but 3 remain. Their 6 floats are overwritten with silence,
    // since the short sound ended long before, and the last 2 keep their 1.
    EXPECT_EQ((*mixed)->read_frames(tail, 14400u * 48000u - 3).value(), 3u);
    EXPECT_EQ(tail, (std::vector<float>{0, 0, 0, 0, 0, 0, 1, 1}));
}

TEST_F(SoundMixTest, ProgressFillsTheFirstTenthAndCancellingStopsBetweenClips) {
    model::Project project;
    project.assets = {sound_asset(1, wav("a.wav", {Samples(64, 100)}))};
    const std::vector<model::AudioClip> clips{clip_on(1, 0, 1, 0, 1), clip_on(1, 0, 1, 0, 1)};
    ASSERT_THAT(mix_sound_clips(clips, project, std::nullopt, 0, 1, kRate, 2, progress), Succeeded());
    // Each clip reports its index over the count, times a tenth: 0 and then 1/2 * 0.1 = 0.05. The
    // rest of the bar is left to the movie writer.
    EXPECT_EQ(progress.reports, (std::vector<double>{0, 0.05}));

    // A cancel after 1 report is seen before the second clip is done. After 2, the last report has
    // already come in, so the flag must be looked at once more after it.
    for (const int after : {1, 2}) {
        RecordedProgress cancelling;
        cancelling.cancel_after = after;
        const auto mixed = mix_sound_clips(clips, project, std::nullopt, 0, 1, kRate, 2, cancelling);
        ASSERT_FALSE(mixed) << after;
        EXPECT_EQ(mixed.error().text, "cancelled");
    }

    // This recorder never cancels, so the failure comes from the rate of 0 alone, which is refused
    // with an error instead of giving an empty mix.
    const auto no_rate = mix_sound_clips(clips, project, std::nullopt, 0, 1, 0, 2, progress);
    ASSERT_FALSE(no_rate);
    EXPECT_EQ(no_rate.error().text, "invalid request: sample rate 0");
}

}  // namespace
}  // namespace exports
