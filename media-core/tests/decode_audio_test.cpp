/*
 * Decodes small sounds made with ffmpeg and checks rate, channels, length, tone and memory use
 * against what the file should hold. sound makes a one-second 1000 Hz sine in a chosen format, and
 * two helpers edit copies of such files to get headers ffmpeg does not write here: a longer Opus
 * pre-skip and a FLAC stream without a length. Limits are tested for files that declare their
 * length, which can be refused up front, and for streamed ones, where only decoding shows the
 * size. The last test passes hand-written WAV and AIFF headers straight to check_sound_header.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "expected_matchers.hpp"
#include "media-core/decode_audio.hpp"
#include "media-core/probe.hpp"
#include "movie_maker.hpp"
#include "tone_share.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace media_core;
using Kind = AudioError::Kind;

// A sine of 1 s made with the ffmpeg program.
std::filesystem::path sound(const std::string& name, std::vector<std::string> codec, const char* rate = "44100",
                            const char* channels = "2") {
    // ffmpeg applies options to the next file on its command line, so the codec arguments have to
    // follow the input.
    std::vector<std::string> args{"-f",  "lavfi", "-i", "sine=f=1000:d=1:sample_rate=" + std::string(rate),
                                  "-ac", channels};
    args.insert(args.end(), codec.begin(), codec.end());
    return media_core::testing::movie(name, args);
}

// rate and channels are what the decoder must report, not what sound is asked for. Opus decodes at
// 48000 Hz even though its source is made at 44100.
struct FormatCase {
    const char* name;
    std::vector<std::string> codec;
    std::uint32_t rate;
    std::size_t channels;
};

TEST(DecodeAudio, EachFormatGivesItsSine) {
    for (const FormatCase& c :
         {FormatCase{"s.wav", {"-c:a", "pcm_s16le"}, 44100, 2}, FormatCase{"s24.wav", {"-c:a", "pcm_s24le"}, 44100, 2},
          FormatCase{"s.aiff", {"-c:a", "pcm_s16be"}, 44100, 2}, FormatCase{"u8.wav", {"-c:a", "pcm_u8"}, 44100, 2},
          FormatCase{"f64.wav", {"-c:a", "pcm_f64le"}, 44100, 2}, FormatCase{"s.mp3", {"-c:a", "libmp3lame"}, 44100, 2},
          FormatCase{"s.m4a", {"-c:a", "aac"}, 44100, 2}, FormatCase{"s.flac", {"-c:a", "flac"}, 44100, 2},
          FormatCase{"s.opus", {"-c:a", "libopus"}, 48000, 2}}) {
        SCOPED_TRACE(c.name);
        const auto path = sound(c.name, c.codec);
        // With no file made, the decode below would fail for an unrelated reason, so the test
        // stops here.
        ASSERT_FALSE(path.empty());
        const auto clip = decode_audio_file(path, {});
        ASSERT_THAT(clip, Succeeded());
        EXPECT_EQ(clip->sample_rate(), c.rate);
        ASSERT_EQ(clip->planes().size(), c.channels);
        // Lossy codecs pad the start and end with extra frames, so the length may be off by 6
        // percent: 2646 frames at 44100 Hz, a little over two MP3 frames of 1152.
        EXPECT_NEAR(double(clip->frame_count()), double(c.rate), double(c.rate) * 0.06);
        EXPECT_GT(media_core::testing::share_at(clip->planes()[0], 1000, c.rate), 0.9);
    }
}

TEST(DecodeAudio, PlanesHoldNoMoreThanTheDeclaredLength) {
    const auto path = sound("s.wav", {"-c:a", "pcm_s16le"});
    const auto clip = decode_audio_file(path, {});
    ASSERT_THAT(clip, Succeeded());
    ASSERT_EQ(clip->frame_count(), 44100u);
    // Checks capacity and not size: a plane that grew by repeated appending would usually keep
    // spare room, so this holds only if the declared length sets the allocation.
    for (const AudioPlane& plane : clip->planes()) EXPECT_EQ(plane.capacity(), 44100u);
}

TEST(DecodeAudio, OpusDropsItsPreSkip) {
    const auto path = sound("m.opus", {"-c:a", "libopus"}, "48000", "1");
    const auto clip = decode_audio_file(path, {});
    ASSERT_THAT(clip, Succeeded());
    EXPECT_EQ(clip->planes().size(), 1u);
    EXPECT_EQ(clip->frame_count(), 48000u);  // 312 frames of pre-skip gone, the end trimmed
}

// Sets the pre-skip of an Ogg Opus file's header and mends the first page's checksum.
void set_opus_pre_skip(const std::filesystem::path& path, std::uint16_t pre_skip) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // An Ogg page starts with 27 fixed bytes, the last of which counts the entries of the segment
    // table that follows.
    std::vector<std::uint8_t> page(27);
    file.read(reinterpret_cast<char*>(page.data()), 27);
    std::size_t body = 0;
    page.resize(27 + page[26]);
    file.read(reinterpret_cast<char*>(page.data() + 27), page[26]);
    // Each table entry is the length of one segment, so their sum is the size of the page body.
    for (std::size_t i = 27; i < page.size(); ++i) body += page[i];
    const std::size_t head = page.size();
    page.resize(head + body);
    file.read(reinterpret_cast<char*>(page.data() + head), std::streamsize(body));
    // The body starts with the 8 characters "OpusHead", a version byte and a channel count, which
    // puts the pre-skip at offset 10, low byte first: 2000 is stored as 0xD0, 0x07.
    page[head + 10] = std::uint8_t(pre_skip);
    page[head + 11] = std::uint8_t(pre_skip >> 8);
    // The checksum covers the whole page with its own four bytes set to zero, so they must be
    // cleared before the loop.
    std::fill_n(page.begin() + 22, 4, 0);
    std::uint32_t crc = 0;
    for (std::uint8_t byte : page) {
        // Ogg's CRC takes the highest bit first, starts at 0 and has no final inversion, so a
        // common zlib-style CRC-32 would give another value.
        crc ^= std::uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) page[22 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
    // The page keeps its length and each page has its own checksum, so writing it back in place
    // leaves the rest of the file valid.
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(page.data()), std::streamsize(page.size()));
}

TEST(DecodeAudio, OpusPreSkipLongerThanAPacketIsAllDropped) {
    const auto made = sound("m.opus", {"-c:a", "libopus"}, "48000", "1");
    ASSERT_FALSE(made.empty());
    const std::filesystem::path path = made.parent_path() / "long-skip.opus";
    // Another test asks for m.opus too, so the header is changed in a copy.
    std::filesystem::copy_file(made, path, std::filesystem::copy_options::overwrite_existing);
    set_opus_pre_skip(path, 2000);
    const auto clip = decode_audio_file(path, {});
    ASSERT_THAT(clip, Succeeded());
    EXPECT_EQ(clip->frame_count(), 48000u + 312u - 2000u);  // 2000 frames gone, not only the first packet's 960
}

TEST(DecodeAudio, PacketsOfEveryTrackCount) {
    const std::string tone = "sine=f=1000:d=1:sample_rate=44100:samples_per_frame=4410";  // 10 packets a track
    const auto one = media_core::testing::movie("one.mkv", {"-f", "lavfi", "-i", tone, "-c:a", "pcm_s16le"});
    // Without the two -map options, ffmpeg would keep only one of the audio streams.
    const auto two = media_core::testing::movie("two.mkv", {"-f", "lavfi", "-i", tone, "-f", "lavfi", "-i", tone,
                                                            "-map", "0", "-map", "1", "-c:a", "pcm_s16le"});
    AudioLimits limits;
    // One track gives 10 packets and passes, while two give 20 and fail. The count therefore
    // covers the whole file, not a single track.
    limits.max_packets = 15;
    const auto single = decode_audio_file(one, limits);
    EXPECT_THAT(single, Succeeded());
    EXPECT_EQ(decode_audio_file(two, limits).error(), AudioError::of(Kind::Limit, "too many packets"));
}

TEST(DecodeAudio, LimitsFromTheTrack) {
    AudioLimits small;
    // One second of stereo is 88200 samples, far over this budget.
    small.max_samples = 1000;
    EXPECT_EQ(decode_audio_file(sound("s.wav", {"-c:a", "pcm_s16le"}), small).error(),
              AudioError::of(Kind::Limit, "too much audio to hold in memory"));
    AudioLimits mono;
    mono.max_channels = 1;
    EXPECT_EQ(decode_audio_file(sound("s.flac", {"-c:a", "flac"}), mono).error(),
              AudioError::of(Kind::Limit, "2 channels"));
    AudioLimits high;
    high.min_rate = 48000;
    EXPECT_EQ(decode_audio_file(sound("s.mp3", {"-c:a", "libmp3lame"}), high).error(),
              AudioError::of(Kind::Limit, "sample rate 44100 Hz"));
}

// A copy of a FLAC file whose stream header declares no length, as a streamed one has:
// its sample count is the low 36 bits of the header's bytes 18 to 25.
std::filesystem::path without_length(const std::filesystem::path& flac) {
    const std::filesystem::path path = flac.parent_path() / ("streamed-" + flac.filename().string());
    std::filesystem::copy_file(flac, path, std::filesystem::copy_options::overwrite_existing);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Of the 64 bits in bytes 18 to 25, the low 36 are the lower half of byte 21 and all of bytes
    // 22 to 25.
    file.seekg(21);
    std::array<char, 5> count{};
    file.read(count.data(), 1);
    // The upper half of byte 21 belongs to the sample size, so it is kept. The other four bytes
    // are already zero from the initializer, and a count of zero means an unknown length in FLAC.
    count[0] = char(count[0] & 0xF0);
    // The read moved the position on, and a file stream needs a seek between reading and writing.
    file.seekp(21);
    file.write(count.data(), std::streamsize(count.size()));
    return path;
}

struct StreamedCase {
    const char* name;
    std::filesystem::path declared, streamed;
};

// The same sine with a declared length and streamed without one.
std::vector<StreamedCase> streamed_cases() {
    const auto flac = sound("s.flac", {"-c:a", "flac"});
    // The check for an empty path matters because copy_file throws when its source does not exist.
    return {{"FLAC", flac, flac.empty() ? flac : without_length(flac)},
            {"Opus", sound("s.opus", {"-c:a", "libopus"}, "48000"),
             sound("live.webm", {"-c:a", "libopus", "-f", "webm", "-live", "1"}, "48000")}};
}

TEST(DecodeAudio, StreamedSoundPastTheBudgetIsOverTheLimitAsDeclaredSoundIs) {
    AudioLimits small;
    small.max_samples = 1000;
    for (const StreamedCase& c : streamed_cases()) {
        SCOPED_TRACE(c.name);
        const auto probe = probe_file(c.streamed, {});
        ASSERT_THAT(probe, Succeeded());
        ASSERT_EQ(probe->audio.at(0).duration.seconds(), 0.0);  // no length to check up front
        const auto declared = decode_audio_file(c.declared, small);
        EXPECT_THAT(declared, FailsWith("over a limit: too much audio to hold in memory"));
        // The streamed file can reach the limit only while it is being decoded, yet the caller
        // must see the same message as for the declared one.
        EXPECT_THAT(decode_audio_file(c.streamed, small), FailsWith(declared.error().display()));
    }
}

TEST(DecodeAudio, StreamedSoundReservesNoMoreThanTheBudget) {
    for (const StreamedCase& c : streamed_cases()) {
        SCOPED_TRACE(c.name);
        const auto whole = decode_audio_file(c.streamed, {});
        ASSERT_THAT(whole, Succeeded());
        AudioLimits exact;
        // The budget counts samples over all channels, so this is exactly what the file holds.
        // Decoding must still succeed, as the limit includes its last value.
        exact.max_samples = whole->frame_count() * whole->planes().size();
        const auto clip = decode_audio_file(c.streamed, exact);
        ASSERT_THAT(clip, Succeeded());
        // With no length to go by, a buffer that doubles as it grows could end up well over the
        // budget. Equal capacity shows that the reservation stops at each channel's share of it.
        for (const AudioPlane& plane : clip->planes()) EXPECT_EQ(plane.capacity(), whole->frame_count());
    }
}

TEST(DecodeAudio, UnreadableFiles) {
    const platform::PrivateFolder folder = media_core::testing::temporary_folder();
    // Opening the stream is enough to create the file with no bytes in it.
    std::ofstream(folder.path() / "empty.wav").flush();
    std::ofstream(folder.path() / "text.mp3") << "not a sound at all, only words";
    for (const char* name : {"empty.wav", "text.mp3"}) {
        EXPECT_EQ(decode_audio_file(folder.path() / name, {}).error(),
                  AudioError::of(Kind::Unsupported, "core (probe): no suitable format reader found"));
    }
    // Only the kind is compared here, unlike the unsupported files above, whose whole error is
    // fixed.
    EXPECT_EQ(decode_audio_file(folder.path() / "missing.wav", {}).error().kind(), Kind::Io);
}

// A WAV header with a "fmt " chunk of the given fields, cut to `keep` bytes.
std::vector<std::uint8_t> wav_header(std::uint16_t channels, std::uint16_t bits, std::size_t keep = 48) {
    // A LIST chunk of 3 bytes comes before "fmt ". Chunks are padded to even length, so a reader
    // that ignores the extra zero would look for the next chunk one byte too early.
    std::vector<std::uint8_t> h{'R', 'I', 'F', 'F', 36,   0,    0, 0, 'W', 'A', 'V', 'E', 'L', 'I', 'S', 'T',
                                3,   0,   0,   0,   1,    2,    3, 0, 'f', 'm', 't', ' ', 16,  0,   0,   0,
                                1,   0,   0,   0,   0x44, 0xAC, 0, 0, 0,   0,   0,   0,   4,   0,   0,   0};
    // The format chunk's body starts at byte 32, which puts the channel count at 34 and the bits
    // per sample at 46, both low byte first.
    h[34] = std::uint8_t(channels);
    h[35] = std::uint8_t(channels >> 8);
    h[46] = std::uint8_t(bits);
    h[47] = std::uint8_t(bits >> 8);
    // A keep of 40 leaves 8 of the chunk's 16 bytes. The min stops a larger keep from adding zeros
    // at the end.
    h.resize(std::min(keep, h.size()));
    return h;
}

// An empty expected means that the header must pass.
struct HeaderCase {
    std::vector<std::uint8_t> bytes;
    std::optional<AudioError> expected;
};

TEST(SoundHeader, ChannelsAndBitsAreCheckedFirst) {
    const AudioLimits limits;
    // AIFF is big-endian. The COMM body starts at byte 20 with 2 channels, then a 4-byte frame
    // count, then the bits per sample at 26, here 0.
    std::vector<std::uint8_t> aiff{'F', 'O', 'R', 'M', 0, 0,  0, 30, 'A', 'I', 'F', 'F', 'C', 'O',
                                   'M', 'M', 0,   0,   0, 18, 0, 2,  0,   0,   0,   0,   0,   0};
    // Cut at 25 bytes, the chunk ends inside the frame count, so the bits per sample cannot be
    // read.
    std::vector<std::uint8_t> aiff_short(aiff.begin(), aiff.begin() + 25);
    // 32 channels is the last count allowed, and 0 is reported as a limit, not as damage. A lone
    // "RIFF" passes, because without a format chunk there is nothing to check.
    for (const HeaderCase& c : {HeaderCase{wav_header(40, 16), AudioError::of(Kind::Limit, "40 channels")},
                                HeaderCase{wav_header(33, 16), AudioError::of(Kind::Limit, "33 channels")},
                                HeaderCase{wav_header(32, 16), std::nullopt},
                                HeaderCase{wav_header(0, 16), AudioError::of(Kind::Limit, "0 channels")},
                                HeaderCase{wav_header(2, 0), AudioError::of(Kind::Damaged, "0 bits per sample")},
                                HeaderCase{wav_header(2, 64), std::nullopt},
                                HeaderCase{wav_header(2, 16, 40), AudioError::of(Kind::Damaged, "short format chunk")},
                                HeaderCase{aiff, AudioError::of(Kind::Damaged, "0 bits per sample")},
                                HeaderCase{aiff_short, AudioError::of(Kind::Damaged, "short COMM chunk")},
                                HeaderCase{{'R', 'I', 'F', 'F'}, std::nullopt}}) {
        const auto result = check_sound_header(c.bytes, limits);
        if (c.expected) {
            EXPECT_THAT(result, FailsWith(c.expected->display()));
        } else {
            EXPECT_THAT(result, Succeeded());
        }
    }
}

}  // namespace
