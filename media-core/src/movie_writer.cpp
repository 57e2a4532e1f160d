#include "media-core/movie_writer.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "ffmpeg/encoder_names.hpp"
#include "ffmpeg/movie_encoder.hpp"
#include "frames_ahead.hpp"
#include "platform/atomic_file.hpp"
#include "platform/private_folder.hpp"
#include "platform/temporary_folder.hpp"
#include "sound_feed.hpp"

namespace media_core {

namespace {

constexpr std::string_view kUnavailable = "{} is not available on this system";

MediaError unavailable(std::string_view name) {
    return MediaError::of(MediaError::Kind::CodecUnavailable, fmt::format(fmt::runtime(kUnavailable), name));
}

// What this build cannot write, refused before any file is made.
tl::expected<void, MediaError> check_encodable(const MovieSettings& s, bool with_video, bool with_sound) {
    if (with_video && !ffmpeg::video_encoder(s.codec)) return tl::unexpected(unavailable(codec_name(s.codec)));
    if (with_video && s.encoder == EncoderChoice::HardwareRequired) {
        return tl::unexpected(unavailable("encoder specification key"));
    }
    // An MPEG-4 file has no place for linear PCM; the muxer would only fail at the header.
    if (with_sound && s.sound == SoundKind::LinearPcm && s.container == MovieContainer::Mpeg4) {
        return tl::unexpected(
            MediaError::of(MediaError::Kind::CodecUnavailable, "this system cannot encode the chosen sound format"));
    }
    return {};
}

// The sound frames that belong before video frame `index`, one chunk ahead.
std::uint64_t sound_until(const MovieSettings& s, std::uint64_t index) {
    const Wide frames = Wide(index) * s.rate_den * s.sample_rate / s.rate_num;
    return std::uint64_t(std::min<Wide>(frames, Wide(UINT64_MAX - SoundFeed::kChunk))) + SoundFeed::kChunk;
}

tl::expected<void, MediaError> add_video_frame(ffmpeg::MovieEncoder& encoder, const MovieSettings& s,
                                               const VideoPlanes& frame, std::uint64_t index) {
    if (frame.width != s.width || frame.height != s.height) {
        return tl::unexpected(invalid(
            fmt::format("a frame is {} x {}, the export {} x {}", frame.width, frame.height, s.width, s.height)));
    }
    auto packed = planes_to_bgra(frame, s.nv12_colour_code);
    if (!packed) return tl::unexpected(std::move(packed.error()));
    const Plane& plane = packed->planes.at(0);
    return encoder.add_frame(plane.bytes->data(), plane.stride, index);
}

class EncoderSound final : public SoundInput {
public:
    explicit EncoderSound(ffmpeg::MovieEncoder& encoder) : encoder_(encoder) {}
    tl::expected<void, MediaError> add_sound(const float* interleaved, std::size_t frames) override {
        return encoder_.add_sound(interleaved, frames);
    }

private:
    ffmpeg::MovieEncoder& encoder_;
};

// One run of the encoders: what they write into and what they take in.
struct Run {
    int fd;  // -1 for an analysis, which writes no file
    bool with_video;
    std::uint32_t channels;
    ffmpeg::EncodePass pass;
    float weight;  // the share of the progress this run reports
};

// One run over the frames with the sound interleaved, then the rest of the sound and the
// encoder's tail; the encoders close with it. Progress restarts with each run and goes up
// to 0.98 of its weight.
tl::expected<void, MediaError> encode(const MovieJob& job, SoundFeed& sound, std::uint64_t frames, const Run& run) {
    const MovieSettings& s = job.settings;
    auto encoder = ffmpeg::MovieEncoder::open(s, run.fd, run.with_video, run.channels, run.pass);
    if (!encoder) return tl::unexpected(std::move(encoder.error()));
    EncoderSound input(*encoder);
    const std::uint64_t total = std::max<std::uint64_t>(frames, 1);
    std::optional<FramesAhead> video;
    if (job.video) video.emplace(*job.video, frames);
    for (std::uint64_t i = 0; video && i < frames; ++i) {
        sound.accept_until(sound_until(s, i));
        if (auto fed = sound.feed(input, job.progress); !fed) return tl::unexpected(std::move(fed.error()));
        auto frame = video->take(i);
        if (!frame) return tl::unexpected(std::move(frame.error()));
        if (auto added = add_video_frame(*encoder, s, *frame, i); !added) return added;
        job.progress.report(float(i + 1) / float(total) * run.weight * 0.98f);
    }
    sound.accept_until(UINT64_MAX);
    do {
        if (auto fed = sound.feed(input, job.progress); !fed) return tl::unexpected(std::move(fed.error()));
    } while (sound.pending());
    return encoder->finish();
}

// The movie into `fd`; the number of passes it took. With two passes the first only
// gathers the rate statistics, in a folder of our own that goes with it; they are complete
// once its encoders close. A movie without frames has nothing to plan and takes one pass.
tl::expected<std::uint32_t, MediaError> encode_movie(int fd, const MovieJob& job, bool with_video,
                                                     std::uint32_t channels) {
    const MovieSettings& s = job.settings;
    const std::int64_t sound_frames =
        channels > 0 && s.duration.den > 0 ? scale_round(s.duration.num, s.duration.den, s.sample_rate) : 0;
    SoundFeed sound(channels > 0 ? job.sound : nullptr, std::uint64_t(std::max<std::int64_t>(sound_frames, 0)),
                    channels);
    const std::uint64_t frames = movie_frame_count(s);
    if (!(with_video && job.video && frames > 0 && s.multi_pass && ffmpeg::encodes_in_two_passes(s))) {
        if (auto done = encode(job, sound, frames, {fd, with_video, channels, {}, 1.0f}); !done) {
            return tl::unexpected(std::move(done.error()));
        }
        return 1;
    }
    const std::filesystem::path base = platform::temporary_folder();
    const auto folder = platform::PrivateFolder::create("kinema-passes", base);
    if (!folder) {
        return tl::unexpected(MediaError::of(MediaError::Kind::Io, fmt::format("no folder could be made in {}: {}",
                                                                               base.string(), folder.error().message)));
    }
    const std::string stats = (*folder / "stats").string();
    SoundFeed no_sound(nullptr, 0, 0);
    if (auto done = encode(job, no_sound, frames, {-1, true, 0, {ffmpeg::EncodePass::Role::Analysis, stats}, 0.5f});
        !done) {
        return tl::unexpected(std::move(done.error()));
    }
    if (auto done = encode(job, sound, frames, {fd, true, channels, {ffmpeg::EncodePass::Role::Final, stats}, 0.25f});
        !done) {
        return tl::unexpected(std::move(done.error()));
    }
    return 2;
}

}  // namespace

tl::expected<void, MediaError> write_movie(const std::filesystem::path& target, const MovieJob& job) {
    const MovieSettings& s = job.settings;
    const bool with_video = s.mode != VideoMode::NoVideo;
    const bool with_sound = job.sound && s.sound != SoundKind::None;
    if (with_sound && s.channels > 2)
        return tl::unexpected(invalid("more than two sound channels cannot be exported yet"));
    if (with_video && (s.rate_num == 0 || s.rate_den == 0 || s.width == 0 || s.height == 0)) {
        return tl::unexpected(invalid("the movie has no frame size or frame rate"));
    }
    if (auto ok = check_encodable(s, with_video, with_sound); !ok) return ok;
    auto file = platform::AtomicFile::create(target);
    if (!file) return tl::unexpected(MediaError::file(file.error()));
    const std::uint32_t channels = with_sound ? std::max<std::uint32_t>(s.channels, 1) : 0;
    auto passes = encode_movie(file->fd(), job, with_video, channels);
    if (!passes) return tl::unexpected(std::move(passes.error()));
    MovieReport report{file->temporary(), movie_frame_count(s), *passes};
    if (auto moved = file->commit(); !moved) return tl::unexpected(MediaError::file(moved.error()));
    job.progress.report(1.0f);
    job.result = std::move(report);
    return {};
}

}  // namespace media_core
