/*
 * Probes movies made by FFmpeg, hand-built box files and hostile paths, and compares the reported
 * tracks, timing and error texts with known values. Most tests go through probe_file, which opens
 * and probes a path in one call; one opens the file first and hands it to probe_media, to show
 * that the path is not opened twice. Files built from boxes with a sample description FFmpeg
 * refuses force the fallback to the box reader, which also lets limits be tested without encoding
 * huge media. The frame size check and the container sniffing are also called directly.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "box_builder.hpp"
#include "expected_matchers.hpp"
#include "media-core/probe.hpp"
#include "movie_maker.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace media_core;
using namespace media_core::testing;

// Probes with the default limits. An empty path is reported with EXPECT because ASSERT returns
// without a value and cannot be used in a function that returns one; the probe then still runs and
// fails in the caller.
tl::expected<MediaProbe, MediaError> probe(const std::filesystem::path& path) {
    EXPECT_FALSE(path.empty()) << "the test movie could not be made";
    return probe_file(path, {});
}

TEST(Probe, H264WithSound) {
    const auto p = probe(red_h264_with_sound());
    ASSERT_THAT(p, Succeeded());
    EXPECT_EQ(p->reader, "FFmpeg");
    EXPECT_EQ(p->container, ContainerKind::Mpeg4);
    EXPECT_GT(p->file_size, 0u);
    // AAC codes sound in frames of 1024 samples, and 44100 is not a multiple of that, so the
    // duration need not be exactly one second.
    EXPECT_NEAR(p->duration.seconds(), 1.0, 0.05);
    ASSERT_EQ(p->video.size(), 1u);
    const VideoTrackInfo& v = p->video[0];
    EXPECT_TRUE(v.codec.is(VideoCodecCode::H264));
    EXPECT_EQ(v.track_id, 1u);
    EXPECT_EQ(v.width, 64u);
    EXPECT_EQ(v.height, 64u);
    EXPECT_EQ(v.frame_rate, (FrameRate{30, 1}));
    EXPECT_TRUE(std::holds_alternative<ConstantRate>(v.frame_rate_mode));
    EXPECT_EQ(v.frame_count, 30u);  // from the box tables
    // Times are exact fractions, in seconds. At 30 frames a second, 1/3 and 2/3 are frames 10 and
    // 20, so there is a key frame every ten frames.
    EXPECT_EQ(p->key_frames, (std::vector<Rational>{{0, 1}, {1, 3}, {2, 3}}));
    ASSERT_EQ(p->audio.size(), 1u);
    EXPECT_TRUE(p->audio[0].codec.is(AudioCodecCode::Aac));
    EXPECT_EQ(p->audio[0].channels, 1u);
    EXPECT_EQ(p->audio[0].sample_rate, 44100u);
}

TEST(Probe, CodecsAndContainers) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        VideoCodecCode codec;
        ContainerKind container;
        std::uint32_t width;
    };
    const Case cases[] = {
        {"hevc.mp4",
         {"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=1", "-c:v", "libx265", "-pix_fmt", "yuv420p", "-tag:v", "hvc1",
          "-x265-params", "log-level=none"},
         VideoCodecCode::Hevc,
         ContainerKind::Mpeg4,
         320},
        {"prores.mov",
         {"-f", "lavfi", "-i", "color=c=blue:s=64x64:r=24:d=1", "-f", "lavfi", "-i", "sine=d=1", "-c:v", "prores_ks",
          "-profile:v", "2", "-c:a", "pcm_s16le", "-shortest"},
         VideoCodecCode::ProRes,
         ContainerKind::QuickTime,
         64},
        {"mjpeg.mov",
         {"-f", "lavfi", "-i", "testsrc=s=96x64:r=30:d=1", "-c:v", "mjpeg", "-q:v", "5"},
         VideoCodecCode::Mjpeg,
         ContainerKind::QuickTime,
         96},
        {"h264.mkv",
         {"-f", "lavfi", "-i", "testsrc=s=64x64:r=30:d=1", "-c:v", "libx264"},
         VideoCodecCode::H264,
         ContainerKind::Matroska,
         64},
    };
    for (const Case& c : cases) {
        const auto p = probe(movie(c.name, c.args));
        ASSERT_THAT(p, Succeeded()) << c.name;
        EXPECT_EQ(p->container, c.container) << c.name;
        ASSERT_EQ(p->video.size(), 1u) << c.name;
        EXPECT_TRUE(p->video[0].codec.is(c.codec)) << c.name;
        EXPECT_EQ(p->video[0].width, c.width) << c.name;
        // Matroska is the one container here whose probe must give no key frame list, although the
        // movie has key frames. The lists of the other cases are not checked.
        if (c.container == ContainerKind::Matroska) {
            EXPECT_TRUE(p->key_frames.empty());
        }
    }
}

TEST(Probe, SoundOnly) {
    const auto p = probe(movie("sound.m4a", {"-f", "lavfi", "-i", "sine=d=1", "-ac", "2", "-c:a", "aac"}));
    ASSERT_THAT(p, Succeeded());
    EXPECT_TRUE(p->video.empty());
    EXPECT_TRUE(p->key_frames.empty());
    ASSERT_EQ(p->audio.size(), 1u);
    EXPECT_EQ(p->audio[0].channels, 2u);
    EXPECT_FALSE(p->audio[0].language);
}

TEST(Probe, Timecode) {
    const auto p = probe(movie("timecode.mov", {"-f", "lavfi", "-i", "testsrc=s=64x64:r=25:d=1", "-c:v", "libx264",
                                                "-timecode", "01:00:00:00"}));
    ASSERT_THAT(p, Succeeded());
    ASSERT_TRUE(p->timecode);
    // The timecode is held as a frame count: one hour at 25 frames a second is 3600 * 25 = 90000.
    EXPECT_EQ(*p->timecode, (Timecode{90000, {25, 1}, false}));
    EXPECT_EQ(p->video.size(), 1u);  // the timecode track is neither picture nor sound
}

TEST(Probe, VariableRate) {
    // The filter keeps frames 0, 1 and 2 of each six, so the steps between frames are 1, 1 and
    // then 4 thirtieths of a second. The vfr mode keeps those gaps instead of filling them with
    // repeated frames.
    const auto p = probe(movie("vfr.mp4", {"-f", "lavfi", "-i", "testsrc=s=64x64:r=30:d=2", "-vf",
                                           "select='lt(mod(n\\,6)\\,3)'", "-vsync", "vfr", "-c:v", "libx264"}));
    ASSERT_THAT(p, Succeeded());
    ASSERT_EQ(p->video.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<VariableRate>(p->video[0].frame_rate_mode));
}

TEST(Probe, OnlyRegularFilesOpen) {
    const std::filesystem::path fifo = movie_folder() / "fifo.mp4";
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path folder = movie_folder() / "folder.mp4";
    std::filesystem::create_directory(folder);
    struct Case {
        std::filesystem::path path;
        const char* text;
    };
    // The last two paths use FFmpeg's protocol prefixes. They must fail as missing files, which
    // shows that the whole text is taken as a file name and never reaches FFmpeg as a URL.
    const Case cases[] = {
        {"/dev/zero", "invalid request: the path is not a regular file"},
        {fifo, "invalid request: the path is not a regular file"},
        {folder, "invalid request: the path is not a regular file"},
        {"concat:" + red_h264_with_sound().string() + "|" + red_h264_with_sound().string(),
         "file error: No such file or directory"},
        {"http://127.0.0.1:9/movie.mp4", "file error: No such file or directory"},
    };
    for (const Case& c : cases) {
        const auto p = probe_file(c.path, {});
        ASSERT_THAT(p, FailsWith(c.text)) << c.path;
    }
    MediaLimits small;
    small.max_file_bytes = 100;
    EXPECT_THAT(probe_file(red_h264_with_sound(), small), FailsWith("over a limit: the file is larger than allowed"));
}

TEST(Probe, ProbesTheFileThatWasOpenedNotThePathAgain) {
    const std::filesystem::path path = movie_folder() / "swapped.mp4";
    // Without options copy_file throws if the target exists, so the movie folder must not already
    // hold this name.
    std::filesystem::copy_file(red_h264_with_sound(), path);
    auto file = open_media_file(path, {});
    ASSERT_TRUE(file);
    // The path now names a FIFO, which would block a reader that opened it again.
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The size and container are supplied by the caller here, and the bytes must come from the
    // open descriptor, which still refers to the removed file.
    const auto p = probe_media({path, {}, file->size(), ContainerKind::Mpeg4}, *file);
    ASSERT_THAT(p, Succeeded());
    ASSERT_EQ(p->video.size(), 1u);
    EXPECT_EQ(p->video[0].width, 64u);
}

// Both texts name a real, readable movie. A reader that followed them would find a valid video and
// succeed, so the failure proves that the reference was not opened.
TEST(Probe, FilesNamingOtherFilesAreNotFollowed) {
    const std::string target = red_h264_with_sound().string();
    const std::pair<const char*, std::string> cases[] = {
        {"playlist.mp4", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + target + "\n#EXT-X-ENDLIST\n"},
        {"list.mp4", "ffconcat version 1.0\nfile '" + target + "'\n"},
    };
    for (const auto& [name, text] : cases) {
        const std::filesystem::path path = movie_folder() / name;
        std::ofstream(path) << text;
        const auto p = probe_file(path, {});
        ASSERT_THAT(p, FailsWith("not a supported media format: the system cannot read this file")) << name;
    }
}

// A sample description that FFmpeg refuses (it claims 5000 entries) around one entry,
// which is all the box reader reads.
Bytes refused_stsd(const Bytes& entry) {
    // The fields are version and flags, the entry count, then the entry's size. That size counts
    // its own 4 bytes, hence the + 4; the entry itself must begin with its four-letter code.
    return box("stsd", cat({be({{0, 4}, {5000, 4}, {entry.size() + 4, 4}}), entry}));
}

// Builds a two-second track: 1200 ticks at 600 a second. The 48 samples last 25 ticks each, so 48
// * 25 = 1200 fills the track exactly and 600 / 25 gives 24 frames a second. Change these numbers
// together, since the fallback test checks the rate and the number of samples.
Bytes unreadable_video(std::uint32_t id, std::uint16_t width, std::uint16_t height) {
    const Bytes entry =
        cat({text("avc1"), zeros(8), zeros(16), be({{width, 2}, {height, 2}}), zeros(46), be({{24, 2}}), zeros(2)});
    // A non-zero common sample size means that no table of single sizes has to follow the count.
    const Bytes stsz = box("stsz", be({{0, 4}, {1, 4}, {48, 4}}));  // 48 samples of 1 byte
    return track(tkhd(id), "vide", mdhd(600, 1200), cat({refused_stsd(entry), stts({{48, 25}}), stsz}));
}

Bytes unreadable_sound(std::uint32_t id, std::uint16_t channels) {
    // The rate is 16.16 fixed point. 44100 << 16 is 2890137600, which fits 32 unsigned bits but
    // not a signed int, so the value is widened before the shift.
    const Bytes entry = cat({text("mp4a"), zeros(8), be({{0, 2}}), zeros(6), be({{channels, 2}}), zeros(6),
                             be({{std::uint64_t(44100) << 16, 4}})});
    return track(tkhd(id), "soun", mdhd(44100, 88200), refused_stsd(entry));
}

// The duration counts ticks of the timescale: 600 and 1200 mean 2 seconds. The leading zeros are
// version 0 with its flags, then the two 4-byte dates.
Bytes mvhd(std::uint32_t timescale, std::uint32_t duration) {
    return box("mvhd", cat({zeros(4), zeros(8), be({{timescale, 4}, {duration, 4}})}));
}

// Writes only ftyp and moov, with no media data, which is enough for a reader that looks at the
// tables alone. An existing file of the same name is overwritten, so callers that reuse a name
// must probe it before the next call. The brand must have four characters.
std::filesystem::path box_file(const std::string& name, const Bytes& moov, std::string_view brand = "isom") {
    const Bytes file = cat({box("ftyp", cat({text(brand), zeros(4)})), box("moov", moov)});
    const std::filesystem::path path = movie_folder() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return path;
}

TEST(Probe, TheBoxReaderStandsInWhenTheSystemCannotRead) {
    for (const auto& [brand, container] :
         {std::pair{"qt  ", ContainerKind::QuickTime}, {"isom", ContainerKind::Mpeg4}}) {
        // Both rounds use the same .mov name and the same boxes, so only the brand can decide the
        // container.
        const Bytes moov = cat({mvhd(600, 1200), unreadable_video(1, 64, 48)});
        const auto p = probe_file(box_file("boxes_only.mov", moov, brand), {});
        ASSERT_THAT(p, Succeeded());
        EXPECT_EQ(p->reader,
                  "box reader (the system could not open it: not a supported media format: the system "
                  "cannot read this file)");
        EXPECT_EQ(p->container, container);
        EXPECT_EQ(p->duration, (Rational{2, 1}));
        ASSERT_EQ(p->video.size(), 1u);
        EXPECT_EQ(p->video[0].width, 64u);
        EXPECT_EQ(p->video[0].frame_rate, (FrameRate{24, 1}));
        // The track has no table of sync samples, which in this format means that each sample is
        // one, so all 48 are key frames.
        EXPECT_EQ(p->key_frames.size(), 48u);
    }
}

TEST(Probe, UnreadableFiles) {
    const std::filesystem::path junk = movie_folder() / "junk.mp4";
    std::ofstream(junk) << "\x00\x00\x00\x10"
                        << "ftypisom" << std::string(100, 'x');
    EXPECT_THAT(probe_file(junk, {}), FailsWith("not a supported media format: the system cannot read this file"));
}

// Each limit at its value passes and one past it fails, on files the box reader reads.
TEST(Probe, LimitsAtTheirBoundaries) {
    struct Case {
        const char* label;
        Bytes moov;
        const char* failure;  // empty when the probe passes
    };
    // With 2 ticks a second, 48 hours is 48 * 3600 * 2 = 345600 ticks, and one tick more is half a
    // second over. The 16384 x 16384 case keeps each side within its limit, so only the pixel
    // count can refuse it; 16385 x 100 has few pixels, so only the width can.
    const Case cases[] = {
        {"48 hours", cat({mvhd(2, 345600), unreadable_video(1, 64, 48)}), ""},
        {"48 hours and a half second", cat({mvhd(2, 345601), unreadable_video(1, 64, 48)}),
         "over a limit: the media is longer than allowed"},
        {"16384 wide", cat({mvhd(600, 1200), unreadable_video(1, 16384, 100)}), ""},
        {"16385 wide", cat({mvhd(600, 1200), unreadable_video(1, 16385, 100)}),
         "over a limit: 16385 x 100 is larger than 16384 px"},
        {"16384 x 8544 pixels", cat({mvhd(600, 1200), unreadable_video(1, 16384, 8544)}), ""},
        {"16384 x 16384 pixels", cat({mvhd(600, 1200), unreadable_video(1, 16384, 16384)}),
         "over a limit: 16384 x 16384 has too many pixels"},
        {"32 channels", cat({mvhd(600, 1200), unreadable_sound(1, 32)}), ""},
        {"33 channels", cat({mvhd(600, 1200), unreadable_sound(1, 33)}), "over a limit: 33 audio channels"},
    };
    for (const Case& c : cases) {
        const auto p = probe_file(box_file("limits.mp4", c.moov), {});
        // A passing probe becomes an empty string, so one comparison covers both outcomes and a
        // mismatch prints the error text.
        EXPECT_EQ(p ? std::string() : p.error().display(), c.failure) << c.label;
    }
}

// 64 streams pass and 65 fail, in a file FFmpeg reads.
TEST(Probe, StreamCountAtTheLimit) {
    const auto streams = [](int video, int sound) {
        std::vector<std::string> args{"-f", "lavfi", "-i", "color=s=16x16:r=5:d=0.2",
                                      "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono:d=0.2"};
        // Each repeated -map adds another output stream from the same input, so two small sources
        // are enough for any number of streams.
        for (int i = 0; i < video; ++i) args.insert(args.end(), {"-map", "0:v"});
        for (int i = 0; i < sound; ++i) args.insert(args.end(), {"-map", "1:a"});
        // One thread per encoder: dozens of threaded encoders start slowly.
        args.insert(args.end(), {"-c:v", "mjpeg", "-threads", "1", "-c:a", "pcm_s16le"});
        // The total is part of the name, so the files with 64 and 65 streams stay apart.
        return movie("streams_" + std::to_string(video + sound) + ".mov", args);
    };
    const auto passing = probe(streams(40, 24));
    ASSERT_THAT(passing, Succeeded());
    EXPECT_EQ(passing->video.size() + passing->audio.size(), 64u);
    // One sound stream more than the passing call: 40 + 25 = 65. Picture and sound count towards
    // the same limit.
    const auto failing = probe(streams(40, 25));
    ASSERT_THAT(failing, FailsWith("over a limit: too many streams"));
}

TEST(Probe, FrameSizeChecks) {
    struct Case {
        std::uint32_t w, h;
        const char* text;
    };
    // A side of zero is reported as damaged data, not as a limit, so the two kinds of failure stay
    // distinct for callers.
    const Case cases[] = {
        {16385, 100, "over a limit: 16385 x 100 is larger than 16384 px"},
        {16384, 16384, "over a limit: 16384 x 16384 has too many pixels"},
        {0, 10, "damaged media data: a frame has no size"},
        {16384, 8544, ""},
    };
    for (const Case& c : cases) {
        const auto r = check_frame_size({}, c.w, c.h);
        EXPECT_EQ(r ? std::string() : r.error().display(), c.text);
    }
}

TEST(Probe, SniffsContainers) {
    // Takes a std::string so that the length travels with the bytes. Heads that contain zeros must
    // be built with an explicit length, or they are cut at the first one.
    const auto kind = [](std::string head) {
        return sniff_container(std::span(reinterpret_cast<const std::uint8_t*>(head.data()), head.size()));
    };
    // Transport stream packets are 188 bytes long and each starts with 0x47. 189 bytes is the
    // shortest head that holds the first byte of two packets, at offsets 0 and 188.
    std::string ts(189, '\0');
    ts[0] = ts[188] = 0x47;
    // The literal is split because a hex escape takes as many hex digits as follow, and the f of
    // ftyp would be read as part of \x14.
    EXPECT_EQ(kind(std::string("\0\0\0\x14"
                               "ftypqt  ",
                               12)),
              ContainerKind::QuickTime);
    EXPECT_EQ(kind(std::string("\0\0\0\x14"
                               "ftypisom",
                               12)),
              ContainerKind::Mpeg4);
    // A QuickTime file may start with a wide box and have no ftyp, so there is no brand to go by.
    EXPECT_EQ(kind(std::string("\0\0\0\x08"
                               "wide",
                               8)),
              ContainerKind::QuickTime);
    EXPECT_EQ(kind(ts), ContainerKind::MpegTs);
    // Matroska and WebM share these first four bytes; the text webm further on is what tells them
    // apart.
    EXPECT_EQ(kind("\x1A\x45\xDF\xA3...webm"), ContainerKind::WebM);
    EXPECT_EQ(kind("\x1A\x45\xDF\xA3...."), ContainerKind::Matroska);
    EXPECT_EQ(kind("RIFF\0\0\0\0AVI "), ContainerKind::Unknown);  // the literal stops at the first zero
    EXPECT_EQ(kind(std::string("RIFF\0\0\0\0AVI ", 12)), ContainerKind::Avi);
    EXPECT_EQ(kind(std::string("\0\0\x01\xBA", 4)), ContainerKind::MpegPs);
    // Three bytes are shorter than the signatures tested above, so this also covers a head that
    // ends early.
    EXPECT_EQ(kind("abc"), ContainerKind::Unknown);
}

}  // namespace
