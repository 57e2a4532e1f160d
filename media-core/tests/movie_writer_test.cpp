/*
 * Exports short movies with write_movie() and checks the files, the reports and what is left on
 * disk. Each call gets settings, a MovieProgress, a slot for the report and pointers to a frame
 * source and a sound source, either of which may be null. The writer pulls frames and sound from
 * the sources, reports progress and polls for cancelling, so the small sources and progress types
 * here steer a job from inside. Results are read back with probe_file(), with ffmpeg or as raw
 * bytes. A failed job must leave the old target untouched and nothing beside it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "expected_matchers.hpp"
#include "media-core/movie_writer.hpp"
#include "media-core/probe.hpp"
#include "movie_maker.hpp"
#include "scoped_env.hpp"

using platform::testing::FailsWith;
using platform::testing::ScopedEnv;
using platform::testing::Succeeded;

namespace {

using namespace media_core;
namespace fs = std::filesystem;

// Cancels by counting reports, so a test can stop a job at a known frame. A cancel_after of 0
// makes the very next poll say cancelled, even before any report.
struct Progress final : MovieProgress {
    float last = -1;
    int cancel_after = -1;  // frames reported before the job is cancelled; -1 never
    int reports = 0;
    void report(float f) override {
        last = f;
        ++reports;
    }
    bool is_cancelled() const override { return cancel_after >= 0 && reports >= cancel_after; }
};

// Grey frames whose level follows the index.
struct Frames final : MovieFrameSource {
    Frames(std::uint32_t w, std::uint32_t h) : width(w), height(h) {}
    std::uint32_t width, height;
    tl::expected<VideoPlanes, MediaError> frame(std::uint64_t index) override {
        // All four bytes of a pixel get the level, alpha included. The ten frames of
        // settings_for() run from 0 to 180; from index 13 on the byte would wrap.
        std::vector<std::uint8_t> bytes(std::size_t(width) * height * 4, std::uint8_t(index * 20));
        return packed_bgra_planes(std::move(bytes), width, height);
    }
};

// The common base of the export tests: a tiny 64 × 48 movie that encodes quickly. Frame sources
// must deliver exactly this size.
MovieSettings settings_for(VideoCodec codec, MovieContainer container, SoundKind sound) {
    MovieSettings s;
    s.codec = codec;
    s.container = container;
    s.sound = sound;
    s.aac_kbps = 128;
    s.width = 64;
    s.height = 48;
    s.rate_num = 25;
    s.rate_den = 1;
    s.duration = {2, 5};  // 10 frames
    return s;
}

struct Folder : ::testing::Test {
    const platform::PrivateFolder folder = media_core::testing::temporary_folder();
    // Names come in whatever order the system lists them, so a test that expects several must sort
    // them first.
    std::vector<fs::path> entries() const {
        std::vector<fs::path> all;
        for (const auto& e : fs::directory_iterator(folder.path())) all.push_back(e.path().filename());
        return all;
    }
};

using MovieWriter = Folder;

struct CodecCase {
    VideoCodec codec;
    MovieContainer container;
    SoundKind sound;
    // What the probe reports, which is coarser than the setting: both ProRes variants read back as
    // the same code.
    VideoCodecCode expected;
    const char* name;
};

const CodecCase kCodecs[] = {
    {VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::Aac, VideoCodecCode::H264, "a.mp4"},
    {VideoCodec::Hevc, MovieContainer::Mpeg4, SoundKind::Aac, VideoCodecCode::Hevc, "b.mp4"},
    {VideoCodec::ProRes422Hq, MovieContainer::QuickTime, SoundKind::LinearPcm, VideoCodecCode::ProRes, "c.mov"},
    {VideoCodec::ProRes4444, MovieContainer::QuickTime, SoundKind::LinearPcm, VideoCodecCode::ProRes, "d.mov"},
    {VideoCodec::Jpeg, MovieContainer::QuickTime, SoundKind::Aac, VideoCodecCode::Mjpeg, "e.mov"},
};

TEST_F(MovieWriter, EachCodecReadsBack) {
    // One second of sound for a movie of 0.4 s; the writer takes just what the movie needs.
    AudioClip clip = AudioClip::make({AudioPlane(48000, 0.25f), AudioPlane(48000, -0.25f)}, 48000).value();
    for (const CodecCase& c : kCodecs) {
        SCOPED_TRACE(c.name);
        const MovieSettings s = settings_for(c.codec, c.container, c.sound);
        Progress progress;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        ClipSoundSource sound(clip, 2);
        const auto done = write_movie(folder.path() / c.name, {s, progress, report, &frames, &sound});
        ASSERT_THAT(done, Succeeded());
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->frames, 10u);
        EXPECT_EQ(report->passes, 1u);
        // A finished job ends on exactly 1.0, with no remainder from rounding.
        EXPECT_EQ(progress.last, 1.0f);
        const auto probe = probe_file(folder.path() / c.name, {});
        ASSERT_THAT(probe, Succeeded());
        ASSERT_EQ(probe->video.size(), 1u);
        EXPECT_TRUE(probe->video[0].codec.is(c.expected));
        EXPECT_EQ(probe->video[0].width, 64u);
        EXPECT_EQ(probe->video[0].height, 48u);
        EXPECT_EQ(probe->video[0].frame_count, 10u);
        EXPECT_EQ(probe->video[0].frame_rate, (FrameRate{25, 1}));
        // What any decoder reads back; JPEG is always read with the BT.601 matrix.
        const bool jpeg = c.codec == VideoCodec::Jpeg;
        const ColorDescription bt709{jpeg, jpeg ? ColorMatrix::Bt601 : ColorMatrix::Bt709, ColorPrimaries::Bt709,
                                     TransferFunction::Bt709};
        EXPECT_EQ(probe->video[0].color, bt709);
        ASSERT_EQ(probe->audio.size(), 1u);
        EXPECT_EQ(probe->audio[0].sample_rate, 48000u);
        EXPECT_EQ(probe->audio[0].channels, 2u);
        EXPECT_TRUE(probe->audio[0].codec.is(c.sound == SoundKind::Aac ? AudioCodecCode::Aac : AudioCodecCode::Pcm));
    }
    // One file for each row of kCodecs.
    EXPECT_EQ(entries().size(), 5u);  // no temporary file left beside them
    std::ifstream in(folder.path() / "b.mp4", std::ios::binary);
    const std::string hevc(std::istreambuf_iterator<char>(in), {});
    // The tag is searched for in the raw bytes. In an hvc1 track the decoder's parameter sets are
    // in the header and not among the frames, which QuickTime players expect.
    EXPECT_NE(hevc.find("hvc1"), std::string::npos);
    EXPECT_EQ(hevc.find("hev1"), std::string::npos);
}

// One colour in every frame, given as blue, green, red.
struct SolidFrames final : MovieFrameSource {
    SolidFrames(std::uint8_t blue, std::uint8_t green, std::uint8_t red) : b(blue), g(green), r(red) {}
    std::uint8_t b, g, r;
    tl::expected<VideoPlanes, MediaError> frame(std::uint64_t) override {
        // Starts with every byte at 255 and the loop skips each fourth one, so alpha stays opaque.
        std::vector<std::uint8_t> bytes(64 * 48 * 4, 255);
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            bytes[i] = b;
            bytes[i + 1] = g;
            bytes[i + 2] = r;
        }
        return packed_bgra_planes(std::move(bytes), 64, 48);
    }
};

TEST_F(MovieWriter, AnotherDecoderReadsTheColoursBack) {
    for (const CodecCase& c : kCodecs) {
        SCOPED_TRACE(c.name);
        Progress progress;
        std::optional<MovieReport> report;
        // The arguments are blue, green, red, so this is red 200 with 40 for the others. ffmpeg
        // writes rgb24, where red comes first, hence the reversed order in the checks below.
        SolidFrames red{40, 40, 200};
        // The settings name a sound format but the sound source is null, and the export still
        // succeeds.
        ASSERT_THAT(write_movie(folder.path() / c.name,
                                {settings_for(c.codec, c.container, c.sound), progress, report, &red, nullptr}),
                    Succeeded());
        const fs::path rgb = folder.path() / (std::string(c.name) + ".rgb");
        ASSERT_TRUE(media_core::testing::run_ffmpeg(
            {"-i", (folder.path() / c.name).string(), "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24"}, rgb));
        std::ifstream in(rgb, std::ios::binary);
        const std::string pixels(std::istreambuf_iterator<char>(in), {});
        ASSERT_EQ(pixels.size(), 64u * 48 * 3);
        // Row 24, column 32, three bytes per pixel: (24 × 64 + 32) × 3 = 4704.
        const std::size_t middle = (24 * 64 + 32) * 3;
        // char may be signed, which would turn 200 into -56, so the cast is needed. The margin of
        // 3 allows for lossy coding and rounding between colour models.
        EXPECT_NEAR(std::uint8_t(pixels[middle]), 200, 3);
        EXPECT_NEAR(std::uint8_t(pixels[middle + 1]), 40, 3);
        EXPECT_NEAR(std::uint8_t(pixels[middle + 2]), 40, 3);
    }
}

TEST_F(MovieWriter, SoundOnlyM4a) {
    MovieSettings s = settings_for(VideoCodec::None, MovieContainer::M4a, SoundKind::Aac);
    s.mode = VideoMode::NoVideo;
    s.channels = 1;
    // 9600 samples are 0.2 s, half the movie's duration, so the source runs dry before the end and
    // the export must still succeed.
    AudioClip clip = AudioClip::make({AudioPlane(9600, 0.5f)}, 48000).value();
    ClipSoundSource sound(clip, 1);
    Progress progress;
    std::optional<MovieReport> report;
    ASSERT_TRUE(write_movie(folder.path() / "s.m4a", {s, progress, report, nullptr, &sound}).has_value());
    EXPECT_EQ(report->passes, 1u);
    EXPECT_EQ(report->frames, 0u);
    const auto probe = probe_file(folder.path() / "s.m4a", {});
    ASSERT_TRUE(probe.has_value());
    EXPECT_TRUE(probe->video.empty());
    ASSERT_EQ(probe->audio.size(), 1u);
    EXPECT_EQ(probe->audio[0].channels, 1u);
}

TEST_F(MovieWriter, FailuresLeaveTheTargetAndNoTemporaryFile) {
    const fs::path target = folder.path() / "keep.mp4";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the export starts.
    std::ofstream(target) << "old";
    Frames wrong{32, 32};
    Progress progress;
    std::optional<MovieReport> report;
    const MovieSettings s = settings_for(VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::None);
    EXPECT_EQ(write_movie(target, {s, progress, report, &wrong, nullptr}).error(),
              invalid("a frame is 32 x 32, the export 64 x 48"));
    Frames frames{64, 48};
    Progress cancelling;
    // Stops the job in the middle, after 3 of 10 frames.
    cancelling.cancel_after = 3;
    EXPECT_EQ(write_movie(target, {s, cancelling, report, &frames, nullptr}).error(), MediaError::cancelled());
    // The report is filled in on success and stays empty after a failure or a cancel.
    EXPECT_FALSE(report.has_value());
    EXPECT_EQ(entries(), std::vector<fs::path>{"keep.mp4"});
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_F(MovieWriter, RefusalsBeforeAnyFile) {
    Frames frames{64, 48};
    Progress progress;
    std::optional<MovieReport> report;
    // One settings object is carried through the test. Each step first repairs the previous fault
    // and then adds its own, so the steps can't be reordered freely.
    MovieSettings s = settings_for(VideoCodec::HevcWithAlpha, MovieContainer::QuickTime, SoundKind::None);
    EXPECT_EQ(
        write_movie(folder.path() / "x.mov", {s, progress, report, &frames, nullptr}).error(),
        MediaError::of(MediaError::Kind::CodecUnavailable, "HEVC with transparency is not available on this system"));
    s.codec = VideoCodec::H264;
    s.encoder = EncoderChoice::HardwareRequired;
    EXPECT_EQ(write_movie(folder.path() / "x.mov", {s, progress, report, &frames, nullptr}).error().kind(),
              MediaError::Kind::CodecUnavailable);
    s.encoder = EncoderChoice::Automatic;
    s.sound = SoundKind::Aac;
    s.channels = 3;
    AudioClip clip = AudioClip::make({AudioPlane(10)}, 48000).value();
    ClipSoundSource sound(clip, 3);
    EXPECT_EQ(write_movie(folder.path() / "x.mov", {s, progress, report, &frames, &sound}).error(),
              invalid("more than two sound channels cannot be exported yet"));
    s.channels = 2;
    s.sound = SoundKind::LinearPcm;
    // Linear PCM was written into QuickTime files above; it is the combination with an MP4
    // container that is refused.
    s.container = MovieContainer::Mpeg4;
    ClipSoundSource stereo(clip, 2);
    EXPECT_EQ(write_movie(folder.path() / "x.mp4", {s, progress, report, &frames, &stereo}).error(),
              MediaError::of(MediaError::Kind::CodecUnavailable, "this system cannot encode the chosen sound format"));
    s.sound = SoundKind::None;
    fs::create_directory(folder.path() / "dir");
    EXPECT_THAT(write_movie(folder.path() / "dir", {s, progress, report, &frames, nullptr}),
                FailsWith("file error: the target is a folder"));
    std::ofstream(folder.path() / "ro.mov") << "x";
    // Renaming a new file over this one would need write permission for the folder alone, so the
    // writer has to look at the target's own mode to respect it.
    fs::permissions(folder.path() / "ro.mov", fs::perms::owner_read);
    EXPECT_THAT(write_movie(folder.path() / "ro.mov", {s, progress, report, &frames, nullptr}),
                FailsWith("file error: the file is read-only"));
    // Just the beginning is compared: the path in the message lies in the missing folder, but its
    // last part isn't pinned.
    EXPECT_THAT(write_movie(folder.path() / "missing/x.mov", {s, progress, report, &frames, nullptr}),
                FailsWith(::testing::StartsWith("file error: No such file or directory at path \"" +
                                                (folder.path() / "missing/").string())));
    EXPECT_FALSE(report.has_value());
}

TEST_F(MovieWriter, AChainOfLinksIsFollowedAndStays) {
    const fs::path real = folder.path() / "real.mp4";
    std::ofstream(real) << "old";
    // Unusual permissions, so that the check at the end can tell kept ones from defaults.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directory(folder.path() / "sub");
    // A relative link counts from the folder that holds it: this one from sub, the next from the
    // folder above. Resolving both from one place would miss the real file.
    fs::create_symlink("../real.mp4", folder.path() / "sub" / "mid.mp4");
    fs::create_symlink("sub/mid.mp4", folder.path() / "link.mp4");
    Frames frames{64, 48};
    Progress progress;
    std::optional<MovieReport> report;
    const MovieSettings s = settings_for(VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::None);
    ASSERT_TRUE(write_movie(folder.path() / "link.mp4", {s, progress, report, &frames, nullptr}).has_value());
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.mp4"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "sub" / "mid.mp4"));
    // The old content was three bytes, so a larger size shows that the movie went into the real
    // file and not over a link.
    EXPECT_GT(fs::file_size(real), 100u);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(MovieWriter, ALinkLoopIsRefused) {
    // Each link points at the other, so following them has no end. The writer must give up with an
    // error and leave both links in place.
    fs::create_symlink("b.mp4", folder.path() / "a.mp4");
    fs::create_symlink("a.mp4", folder.path() / "b.mp4");
    Frames frames{64, 48};
    Progress progress;
    std::optional<MovieReport> report;
    const MovieSettings s = settings_for(VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::None);
    EXPECT_EQ(write_movie(folder.path() / "a.mp4", {s, progress, report, &frames, nullptr}).error().kind(),
              MediaError::Kind::Io);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "a.mp4"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "b.mp4"));
}

// Every fraction reported, in order.
struct Reports final : MovieProgress {
    std::vector<float> values;
    std::size_t cancel_at = SIZE_MAX;  // reports before the job is cancelled
    void report(float f) override { values.push_back(f); }
    // Compares the number of reports so far; the default of SIZE_MAX is never reached.
    bool is_cancelled() const override { return values.size() >= cancel_at; }
};

struct MultiPass : Folder {
    // `temporary` has already pointed TMPDIR at this folder when the fixture was built. It is
    // created here, before the test body runs.
    void SetUp() override { fs::create_directory(scratch); }
    // Must be declared before `temporary`, whose initializer reads it: members are initialized in
    // order of declaration.
    fs::path scratch = folder.path() / "tmp";
    // The system's temporary folder, so that whatever an encoder leaves there shows.
    ScopedEnv temporary{"TMPDIR", scratch.c_str()};
    bool scratch_empty() const { return fs::is_empty(scratch); }
    static bool stats_in_working_folder() {
        for (const auto& e : fs::directory_iterator(fs::current_path())) {
            const std::string name = e.path().filename().string();
            // The names x264 and x265 give their statistics files by default. Finding one in the
            // working folder would mean that an encoder wasn't told where to put them.
            if (name.starts_with("x264_2pass") || name.starts_with("x265_2pass")) return true;
        }
        return false;
    }
};

MovieSettings two_pass_settings(VideoCodec codec) {
    MovieSettings s = settings_for(codec, MovieContainer::Mpeg4, SoundKind::Aac);
    // Two passes need both an average bit rate and the multi_pass flag; the tests below show that
    // the flag alone isn't enough.
    s.mode = VideoMode::AverageBitRate;
    s.video_kbps = 400;
    s.multi_pass = true;
    return s;
}

TEST_F(MultiPass, AverageBitRateTakesTwoPassesAndLeavesNoStatistics) {
    AudioClip clip = AudioClip::make({AudioPlane(48000, 0.25f), AudioPlane(48000, -0.25f)}, 48000).value();
    for (const VideoCodec codec : {VideoCodec::H264, VideoCodec::Hevc}) {
        SCOPED_TRACE(codec_name(codec));
        const MovieSettings s = two_pass_settings(codec);
        Reports progress;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        ClipSoundSource sound(clip, 2);
        const fs::path target = folder.path() / "two.mp4";
        const auto done = write_movie(target, {s, progress, report, &frames, &sound});
        ASSERT_THAT(done, Succeeded());
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->passes, 2u);
        // Ten and not twenty: the frames of the movie are counted, not those fed over both passes.
        EXPECT_EQ(report->frames, 10u);
        // Each pass reports from the start again: the analysis up to half, the final run a quarter.
        ASSERT_EQ(progress.values.size(), 21u);
        // There are 10 reports from the analysis, 10 from the final run and a closing 1.0. The
        // analysis ends at 0.49, the final run starts again at 0.0245 and its last frame reaches
        // 0.245, so the fraction falls once between passes.
        EXPECT_FLOAT_EQ(progress.values[9], 0.5f * 0.98f);
        EXPECT_FLOAT_EQ(progress.values[10], 0.1f * 0.25f * 0.98f);
        EXPECT_FLOAT_EQ(progress.values[19], 0.25f * 0.98f);
        EXPECT_EQ(progress.values.back(), 1.0f);
        const auto probe = probe_file(target, {});
        ASSERT_THAT(probe, Succeeded());
        ASSERT_EQ(probe->video.size(), 1u);
        EXPECT_EQ(probe->video[0].frame_count, 10u);
        ASSERT_EQ(probe->audio.size(), 1u);
        EXPECT_TRUE(scratch_empty());
        EXPECT_FALSE(stats_in_working_folder());
    }
}

TEST_F(MultiPass, WhatCannotPlanTakesOnePass) {
    // The flag is set in both cases but has no effect: constant quality has no bit rate to plan,
    // and ProRes is written in one pass.
    MovieSettings quality = two_pass_settings(VideoCodec::H264);
    quality.mode = VideoMode::ConstantQuality;
    MovieSettings prores = two_pass_settings(VideoCodec::ProRes422);
    prores.container = MovieContainer::QuickTime;
    for (const MovieSettings& s : {quality, prores}) {
        Reports progress;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        ASSERT_TRUE(write_movie(folder.path() / "one.mov", {s, progress, report, &frames, nullptr}).has_value());
        EXPECT_EQ(report->passes, 1u);
        // Ten frames and the closing 1.0; a second pass would add ten more.
        EXPECT_EQ(progress.values.size(), 11u);
    }
}

TEST_F(MultiPass, AMovieWithoutFramesTakesOnePass) {
    for (const VideoCodec codec : {VideoCodec::H264, VideoCodec::Hevc}) {
        SCOPED_TRACE(codec_name(codec));
        MovieSettings s = two_pass_settings(codec);
        s.sound = SoundKind::None;
        // No duration means no frames, so there is nothing to analyse, and the writer drops to one
        // pass instead of failing on empty statistics.
        s.duration = {0, 1};
        Reports progress;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        const auto done = write_movie(folder.path() / "empty.mp4", {s, progress, report, &frames, nullptr});
        ASSERT_THAT(done, Succeeded());
        EXPECT_EQ(report->frames, 0u);
        EXPECT_EQ(report->passes, 1u);
        EXPECT_TRUE(scratch_empty());
    }
}

// The final run must plan from the analysis; x264 names its rate control in the stream.
TEST_F(MultiPass, TheFinalRunReadsTheAnalysis) {
    // The run without multi_pass is the control: it shows that the text searched for is absent
    // from an ordinary file.
    for (const bool multi_pass : {false, true}) {
        SCOPED_TRACE(multi_pass);
        MovieSettings s = two_pass_settings(VideoCodec::H264);
        s.multi_pass = multi_pass;
        Reports progress;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        const fs::path target = folder.path() / "planned.mp4";
        ASSERT_TRUE(write_movie(target, {s, progress, report, &frames, nullptr}).has_value());
        std::ifstream in(target, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        // x264 writes its options as text into the stream, and rc=2pass appears there when it ran
        // from statistics. Two reported passes alone wouldn't prove that the second used the
        // first.
        EXPECT_EQ(bytes.find("rc=2pass") != std::string::npos, multi_pass);
    }
}

// Wherever the environment points the temporary folder, the statistics find a place.
TEST_F(MultiPass, AnyTemporaryFolderSettingServesTwoPasses) {
    // A folder that doesn't exist and a relative one: neither may stop the export.
    for (const char* tmpdir : {"/nonexistent-folder", "."}) {
        SCOPED_TRACE(tmpdir);
        // Overrides the fixture's TMPDIR for one round of the loop.
        const ScopedEnv temporary_elsewhere{"TMPDIR", tmpdir};
        const MovieSettings s = two_pass_settings(VideoCodec::H264);
        Reports progress;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        const auto done = write_movie(folder.path() / "two.mp4", {s, progress, report, &frames, nullptr});
        ASSERT_THAT(done, Succeeded());
        EXPECT_EQ(report->passes, 2u);
    }
}

TEST_F(MultiPass, CancelOrFailureInEitherPassLeavesNothingBehind) {
    const fs::path target = folder.path() / "keep.mp4";
    std::ofstream(target) << "old";
    const MovieSettings s = two_pass_settings(VideoCodec::H264);
    // Each pass makes ten reports, so the third falls in the analysis and the fourteenth in the
    // final run.
    for (const std::size_t cancel_at : {std::size_t(3), std::size_t(14)}) {  // in the analysis, in the final run
        Reports progress;
        progress.cancel_at = cancel_at;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        EXPECT_EQ(write_movie(target, {s, progress, report, &frames, nullptr}).error(), MediaError::cancelled());
        EXPECT_FALSE(report.has_value());
    }
    // A source that breaks on its second run through the frames.
    struct SecondRunFails final : MovieFrameSource {
        Frames frames{64, 48};
        int runs = 0;
        tl::expected<VideoPlanes, MediaError> frame(std::uint64_t index) override {
            // Counts the passes by their first frame. This relies on each pass starting at index 0
            // and asking for it once.
            if (index == 0) ++runs;
            if (runs > 1) return tl::unexpected(decode_failed("frame lost"));
            return frames.frame(index);
        }
    } failing;
    Reports progress;
    std::optional<MovieReport> report;
    // The source's own error must come out unchanged, not as a general encoding failure.
    EXPECT_EQ(write_movie(target, {s, progress, report, &failing, nullptr}).error(), decode_failed("frame lost"));
    EXPECT_TRUE(scratch_empty());
    EXPECT_FALSE(stats_in_working_folder());
    std::vector<fs::path> left = entries();
    std::sort(left.begin(), left.end());
    // tmp is the fixture's scratch folder. The names are sorted first, as the listing has no fixed
    // order.
    EXPECT_EQ(left, (std::vector<fs::path>{"keep.mp4", "tmp"}));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// Records what the writer asks for and gives a constant level.
struct RecordingSound final : MovieSoundSource {
    std::vector<std::pair<std::uint64_t, std::size_t>> calls;
    tl::expected<std::size_t, MediaError> read_frames(std::span<float> out, std::uint64_t start) override {
        calls.emplace_back(start, out.size());
        std::fill(out.begin(), out.end(), 0.1f);
        // Answers in frames, while the span counts samples; two interleaved channels make one
        // frame.
        return out.size() / 2;
    }
};

// Cancels the job as it reads the first chunk of sound.
struct CancellingSound final : MovieSoundSource {
    Progress* progress = nullptr;
    int reads = 0;
    tl::expected<std::size_t, MediaError> read_frames(std::span<float> out, std::uint64_t) override {
        ++reads;
        // From here on is_cancelled() is true, though a job without video may not have reported
        // anything yet.
        progress->cancel_after = 0;
        std::fill(out.begin(), out.end(), 0.1f);
        // Samples equal frames just for one channel, so the test that uses this source sets
        // channels to 1.
        return out.size();
    }
};

TEST_F(MovieWriter, ACancelDuringASoundOnlyExportLeavesTheTarget) {
    const fs::path target = folder.path() / "keep.m4a";
    std::ofstream(target) << "old";
    // 60 s needs many chunks, so the cancel must be seen between them. 1000 frames fit into one,
    // so it must also be seen after the last chunk, before the target is replaced.
    for (const Rational duration : {Rational{60, 1}, Rational{1000, 48000}}) {  // many chunks, one
        SCOPED_TRACE(duration.num);
        MovieSettings s = settings_for(VideoCodec::None, MovieContainer::M4a, SoundKind::Aac);
        s.mode = VideoMode::NoVideo;
        s.channels = 1;
        s.duration = duration;
        Progress progress;
        CancellingSound sound;
        sound.progress = &progress;
        std::optional<MovieReport> report;
        EXPECT_EQ(write_movie(target, {s, progress, report, nullptr, &sound}).error(), MediaError::cancelled());
        // No further sound is asked for once the job is cancelled.
        EXPECT_EQ(sound.reads, 1);
        EXPECT_FALSE(report.has_value());
    }
    EXPECT_EQ(entries(), std::vector<fs::path>{"keep.m4a"});
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_F(MovieWriter, SoundIsFedInChunksOf4096Frames) {
    MovieSettings s = settings_for(VideoCodec::None, MovieContainer::M4a, SoundKind::Aac);
    s.mode = VideoMode::NoVideo;
    s.duration = {10000, 48000};
    RecordingSound sound;
    Progress progress;
    std::optional<MovieReport> report;
    ASSERT_TRUE(write_movie(folder.path() / "chunks.m4a", {s, progress, report, nullptr, &sound}).has_value());
    using Call = std::pair<std::uint64_t, std::size_t>;
    // Starts count frames and sizes count samples. 10000 frames split into 4096, 4096 and 1808,
    // and with two channels the spans hold 8192, 8192 and 3616 samples.
    EXPECT_EQ(sound.calls, (std::vector<Call>{{0, 8192}, {4096, 8192}, {8192, 3616}}));
}

TEST(ClipSoundSource, MixesForTheMovieChannels) {
    const AudioClip clip = AudioClip::make({{1, 2, 3}, {3, 4, 5}}, 48000).value();
    // Filled with 9 so that samples the source leaves alone can be seen.
    std::vector<float> out(8, 9.0f);
    EXPECT_EQ(*ClipSoundSource(clip, 1).read_frames(out, 1), 2u);
    // One channel gets the average of both: from frame 1, (2 + 4) / 2 = 3 and (3 + 5) / 2 = 4. Two
    // frames remain, and the rest of the buffer isn't cleared.
    EXPECT_EQ(out, (std::vector<float>{3, 4, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(*ClipSoundSource(clip, 2).read_frames(out, 0), 3u);
    // Two channels are interleaved, left then right for each frame.
    EXPECT_EQ(out, (std::vector<float>{1, 3, 2, 4, 3, 5, 9, 9}));
    // Starting past the end is no error: it gives 0 frames and writes nothing, so the buffer still
    // begins with 1.
    EXPECT_EQ(*ClipSoundSource(clip, 2).read_frames(out, 7), 0u);
    EXPECT_EQ(out[0], 1.0f);
    const AudioClip none = AudioClip::make({}, 48000).value();
    EXPECT_EQ(ClipSoundSource(none, 2).read_frames(out, 0).error(), invalid("the sound has no channels"));
}

}  // namespace
