#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "media-core/movie_writer.hpp"
#include "media-core/probe.hpp"
#include "movie_maker.hpp"

namespace {

using namespace media;
namespace fs = std::filesystem;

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
        std::vector<std::uint8_t> bytes(std::size_t(width) * height * 4, std::uint8_t(index * 20));
        return packed_bgra_planes(std::move(bytes), width, height);
    }
};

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

struct Folder : testing::Test {
    test::TempFolder folder;
    std::vector<fs::path> entries() const {
        std::vector<fs::path> all;
        for (const auto& e : fs::directory_iterator(folder.path)) all.push_back(e.path().filename());
        return all;
    }
};

using MovieWriter = Folder;

struct CodecCase {
    VideoCodec codec;
    MovieContainer container;
    SoundKind sound;
    VideoCodecCode expected;
    const char* name;
};

TEST_F(MovieWriter, EachCodecReadsBack) {
    AudioClip clip = AudioClip::make({AudioPlane(48000, 0.25f), AudioPlane(48000, -0.25f)}, 48000).value();
    for (const CodecCase& c : {CodecCase{VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::Aac, VideoCodecCode::H264, "a.mp4"},
                               CodecCase{VideoCodec::Hevc, MovieContainer::Mpeg4, SoundKind::Aac, VideoCodecCode::Hevc, "b.mp4"},
                               CodecCase{VideoCodec::ProRes422Hq, MovieContainer::QuickTime, SoundKind::LinearPcm,
                                         VideoCodecCode::ProRes, "c.mov"},
                               CodecCase{VideoCodec::ProRes4444, MovieContainer::QuickTime, SoundKind::LinearPcm,
                                         VideoCodecCode::ProRes, "d.mov"},
                               CodecCase{VideoCodec::Jpeg, MovieContainer::QuickTime, SoundKind::Aac, VideoCodecCode::Mjpeg,
                                         "e.mov"}}) {
        SCOPED_TRACE(c.name);
        const MovieSettings s = settings_for(c.codec, c.container, c.sound);
        Progress progress;
        std::optional<MovieReport> report;
        Frames frames{64, 48};
        ClipSoundSource sound(clip, 2);
        const auto done = write_movie(folder.path / c.name, {s, progress, report, &frames, &sound});
        ASSERT_TRUE(done.has_value()) << done.error().display();
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->frames, 10u);
        EXPECT_EQ(report->passes, 1u);
        EXPECT_EQ(progress.last, 1.0f);
        const auto probe = probe_file(folder.path / c.name, {});
        ASSERT_TRUE(probe.has_value()) << probe.error().display();
        ASSERT_EQ(probe->video.size(), 1u);
        EXPECT_TRUE(probe->video[0].codec.is(c.expected));
        EXPECT_EQ(probe->video[0].width, 64u);
        EXPECT_EQ(probe->video[0].height, 48u);
        EXPECT_EQ(probe->video[0].frame_count, 10u);
        EXPECT_EQ(probe->video[0].frame_rate, (FrameRate{25, 1}));
        ASSERT_EQ(probe->audio.size(), 1u);
        EXPECT_EQ(probe->audio[0].sample_rate, 48000u);
        EXPECT_EQ(probe->audio[0].channels, 2u);
        EXPECT_TRUE(probe->audio[0].codec.is(c.sound == SoundKind::Aac ? AudioCodecCode::Aac : AudioCodecCode::Pcm));
    }
    EXPECT_EQ(entries().size(), 5u);  // no temporary file left beside them
    std::ifstream in(folder.path / "b.mp4", std::ios::binary);
    const std::string hevc(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(hevc.find("hvc1"), std::string::npos);
    EXPECT_EQ(hevc.find("hev1"), std::string::npos);
}

TEST_F(MovieWriter, SoundOnlyM4a) {
    MovieSettings s = settings_for(VideoCodec::None, MovieContainer::M4a, SoundKind::Aac);
    s.mode = VideoMode::NoVideo;
    s.channels = 1;
    AudioClip clip = AudioClip::make({AudioPlane(9600, 0.5f)}, 48000).value();
    ClipSoundSource sound(clip, 1);
    Progress progress;
    std::optional<MovieReport> report;
    ASSERT_TRUE(write_movie(folder.path / "s.m4a", {s, progress, report, nullptr, &sound}).has_value());
    EXPECT_EQ(report->passes, 1u);
    EXPECT_EQ(report->frames, 0u);
    const auto probe = probe_file(folder.path / "s.m4a", {});
    ASSERT_TRUE(probe.has_value());
    EXPECT_TRUE(probe->video.empty());
    ASSERT_EQ(probe->audio.size(), 1u);
    EXPECT_EQ(probe->audio[0].channels, 1u);
}

TEST_F(MovieWriter, FailuresLeaveTheTargetAndNoTemporaryFile) {
    const fs::path target = folder.path / "keep.mp4";
    std::ofstream(target) << "old";
    Frames wrong{32, 32};
    Progress progress;
    std::optional<MovieReport> report;
    const MovieSettings s = settings_for(VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::None);
    EXPECT_EQ(write_movie(target, {s, progress, report, &wrong, nullptr}).error(),
              invalid("a frame is 32 x 32, the export 64 x 48"));
    Frames frames{64, 48};
    Progress cancelling;
    cancelling.cancel_after = 3;
    EXPECT_EQ(write_movie(target, {s, cancelling, report, &frames, nullptr}).error(), MediaError::cancelled());
    EXPECT_FALSE(report.has_value());
    EXPECT_EQ(entries(), std::vector<fs::path>{"keep.mp4"});
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST_F(MovieWriter, RefusalsBeforeAnyFile) {
    Frames frames{64, 48};
    Progress progress;
    std::optional<MovieReport> report;
    MovieSettings s = settings_for(VideoCodec::HevcWithAlpha, MovieContainer::QuickTime, SoundKind::None);
    EXPECT_EQ(write_movie(folder.path / "x.mov", {s, progress, report, &frames, nullptr}).error(),
              MediaError::of(MediaError::Kind::CodecUnavailable,
                             "HEVC with transparency is not available on this version of macOS"));
    s.codec = VideoCodec::H264;
    s.encoder = EncoderChoice::HardwareRequired;
    EXPECT_EQ(write_movie(folder.path / "x.mov", {s, progress, report, &frames, nullptr}).error().kind(),
              MediaError::Kind::CodecUnavailable);
    s.encoder = EncoderChoice::Automatic;
    s.sound = SoundKind::Aac;
    s.channels = 3;
    AudioClip clip = AudioClip::make({AudioPlane(10)}, 48000).value();
    ClipSoundSource sound(clip, 3);
    EXPECT_EQ(write_movie(folder.path / "x.mov", {s, progress, report, &frames, &sound}).error(),
              invalid("more than two sound channels cannot be exported yet"));
    s.channels = 2;
    s.sound = SoundKind::LinearPcm;
    s.container = MovieContainer::Mpeg4;
    ClipSoundSource stereo(clip, 2);
    EXPECT_EQ(write_movie(folder.path / "x.mp4", {s, progress, report, &frames, &stereo}).error(),
              MediaError::of(MediaError::Kind::CodecUnavailable, "this Mac cannot encode the chosen sound format"));
    s.sound = SoundKind::None;
    fs::create_directory(folder.path / "dir");
    EXPECT_EQ(write_movie(folder.path / "dir", {s, progress, report, &frames, nullptr}).error().display(),
              "file error: the target is a folder");
    std::ofstream(folder.path / "ro.mov") << "x";
    fs::permissions(folder.path / "ro.mov", fs::perms::owner_read);
    EXPECT_EQ(write_movie(folder.path / "ro.mov", {s, progress, report, &frames, nullptr}).error().display(),
              "file error: the file is read-only");
    EXPECT_FALSE(report.has_value());
}

TEST_F(MovieWriter, AChainOfLinksIsFollowedAndStays) {
    const fs::path real = folder.path / "real.mp4";
    std::ofstream(real) << "old";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directory(folder.path / "sub");
    fs::create_symlink("../real.mp4", folder.path / "sub" / "mid.mp4");
    fs::create_symlink("sub/mid.mp4", folder.path / "link.mp4");
    Frames frames{64, 48};
    Progress progress;
    std::optional<MovieReport> report;
    const MovieSettings s = settings_for(VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::None);
    ASSERT_TRUE(write_movie(folder.path / "link.mp4", {s, progress, report, &frames, nullptr}).has_value());
    EXPECT_TRUE(fs::is_symlink(folder.path / "link.mp4"));
    EXPECT_TRUE(fs::is_symlink(folder.path / "sub" / "mid.mp4"));
    EXPECT_GT(fs::file_size(real), 100u);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(MovieWriter, ALinkLoopIsRefused) {
    fs::create_symlink("b.mp4", folder.path / "a.mp4");
    fs::create_symlink("a.mp4", folder.path / "b.mp4");
    Frames frames{64, 48};
    Progress progress;
    std::optional<MovieReport> report;
    const MovieSettings s = settings_for(VideoCodec::H264, MovieContainer::Mpeg4, SoundKind::None);
    EXPECT_EQ(write_movie(folder.path / "a.mp4", {s, progress, report, &frames, nullptr}).error().kind(),
              MediaError::Kind::Io);
    EXPECT_TRUE(fs::is_symlink(folder.path / "a.mp4"));
    EXPECT_TRUE(fs::is_symlink(folder.path / "b.mp4"));
}

// Records what the writer asks for and gives a constant level.
struct RecordingSound final : MovieSoundSource {
    std::vector<std::pair<std::uint64_t, std::size_t>> calls;
    tl::expected<std::size_t, MediaError> read_frames(std::span<float> out, std::uint64_t start) override {
        calls.emplace_back(start, out.size());
        std::fill(out.begin(), out.end(), 0.1f);
        return out.size() / 2;
    }
};

TEST_F(MovieWriter, SoundIsFedInChunksOf4096Frames) {
    MovieSettings s = settings_for(VideoCodec::None, MovieContainer::M4a, SoundKind::Aac);
    s.mode = VideoMode::NoVideo;
    s.duration = {10000, 48000};
    RecordingSound sound;
    Progress progress;
    std::optional<MovieReport> report;
    ASSERT_TRUE(write_movie(folder.path / "chunks.m4a", {s, progress, report, nullptr, &sound}).has_value());
    using Call = std::pair<std::uint64_t, std::size_t>;
    EXPECT_EQ(sound.calls, (std::vector<Call>{{0, 8192}, {4096, 8192}, {8192, 3616}}));
}

TEST(ClipSoundSource, MixesForTheMovieChannels) {
    const AudioClip clip = AudioClip::make({{1, 2, 3}, {3, 4, 5}}, 48000).value();
    std::vector<float> out(8, 9.0f);
    EXPECT_EQ(*ClipSoundSource(clip, 1).read_frames(out, 1), 2u);
    EXPECT_EQ(out, (std::vector<float>{3, 4, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(*ClipSoundSource(clip, 2).read_frames(out, 0), 3u);
    EXPECT_EQ(out, (std::vector<float>{1, 3, 2, 4, 3, 5, 9, 9}));
    EXPECT_EQ(*ClipSoundSource(clip, 2).read_frames(out, 7), 0u);
    EXPECT_EQ(out[0], 1.0f);
    const AudioClip none = AudioClip::make({}, 48000).value();
    EXPECT_EQ(ClipSoundSource(none, 2).read_frames(out, 0).error(), invalid("the sound has no channels"));
}

}  // namespace
