#include "media-core/movie_writer.hpp"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "ffmpeg/encoder_names.hpp"
#include "ffmpeg/movie_encoder.hpp"
#include "temp_movie_file.hpp"

namespace media {

namespace {

constexpr std::size_t kSoundChunk = 4096;
constexpr std::string_view kUnavailable = "{} is not available on this version of macOS";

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
            MediaError::of(MediaError::Kind::CodecUnavailable, "this Mac cannot encode the chosen sound format"));
    }
    return {};
}

// Pulls the sound source into the encoder in chunks of at most 4096 frames; past the
// source's end the chunk is silence.
class SoundFeed {
public:
    SoundFeed(MovieSoundSource* source, std::uint64_t total, std::size_t channels)
        : source_(source), total_(total), channels_(channels), chunk_(kSoundChunk * channels) {}

    bool active() const { return source_ && appended_ < total_; }

    // Appends until `until` frames (or the total) are in.
    tl::expected<void, MediaError> feed(ffmpeg::MovieEncoder& encoder, std::uint64_t until) {
        until = std::min(until, total_);
        while (source_ && appended_ < until) {
            const auto n = std::size_t(std::min<std::uint64_t>(kSoundChunk, total_ - appended_));
            std::span<float> buffer(chunk_.data(), n * channels_);
            auto read = source_->read_frames(buffer, appended_);
            if (!read) return tl::unexpected(std::move(read.error()));
            std::fill(buffer.begin() + std::ptrdiff_t(std::min(*read, n) * channels_), buffer.end(), 0.0f);
            if (auto added = encoder.add_sound(buffer.data(), n); !added) return added;
            appended_ += n;
        }
        return {};
    }

private:
    MovieSoundSource* source_;
    std::uint64_t total_;
    std::size_t channels_;
    std::uint64_t appended_ = 0;
    std::vector<float> chunk_;
};

// The sound frames that belong before video frame `index`, one chunk ahead.
std::uint64_t sound_until(const MovieSettings& s, std::uint64_t index) {
    const Wide frames = Wide(index) * s.rate_den * s.sample_rate / s.rate_num;
    return std::uint64_t(std::min<Wide>(frames, Wide(UINT64_MAX - kSoundChunk))) + kSoundChunk;
}

tl::expected<void, MediaError> add_video_frame(ffmpeg::MovieEncoder& encoder, const MovieSettings& s,
                                               const VideoPlanes& frame, std::uint64_t index) {
    if (frame.width != s.width || frame.height != s.height) {
        return tl::unexpected(invalid(fmt::format("a frame is {} x {}, the export {} x {}", frame.width, frame.height,
                                                  s.width, s.height)));
    }
    auto packed = planes_to_bgra(frame, s.nv12_colour_code);
    if (!packed) return tl::unexpected(std::move(packed.error()));
    const Plane& plane = packed->planes.at(0);
    return encoder.add_frame(plane.bytes->data(), plane.stride, index);
}

tl::expected<void, MediaError> encode(ffmpeg::MovieEncoder& encoder, const MovieJob& job, SoundFeed& sound,
                                      std::uint64_t frames) {
    const MovieSettings& s = job.settings;
    const std::uint64_t total = std::max<std::uint64_t>(frames, 1);
    for (std::uint64_t i = 0; job.video && i < frames; ++i) {
        if (job.progress.is_cancelled()) return tl::unexpected(MediaError::cancelled());
        if (auto fed = sound.feed(encoder, sound_until(s, i)); !fed) return fed;
        auto frame = job.video->frame(i);
        if (!frame) return tl::unexpected(std::move(frame.error()));
        if (auto added = add_video_frame(encoder, s, *frame, i); !added) return added;
        job.progress.report(float(i + 1) / float(total) * 0.98f);
    }
    while (sound.active()) {
        if (job.progress.is_cancelled()) return tl::unexpected(MediaError::cancelled());
        if (auto fed = sound.feed(encoder, UINT64_MAX); !fed) return fed;
    }
    if (job.progress.is_cancelled()) return tl::unexpected(MediaError::cancelled());
    return encoder.finish();
}

}  // namespace

tl::expected<void, MediaError> write_movie(const std::filesystem::path& target, const MovieJob& job) {
    const MovieSettings& s = job.settings;
    const bool with_video = s.mode != VideoMode::NoVideo;
    const bool with_sound = job.sound && s.sound != SoundKind::None;
    if (with_sound && s.channels > 2) return tl::unexpected(invalid("more than two sound channels cannot be exported yet"));
    if (with_video && (s.rate_num == 0 || s.rate_den == 0 || s.width == 0 || s.height == 0)) {
        return tl::unexpected(invalid("the movie has no frame size or frame rate"));
    }
    if (auto ok = check_encodable(s, with_video, with_sound); !ok) return ok;
    auto file = TempMovieFile::create(target);
    if (!file) return tl::unexpected(std::move(file.error()));
    const std::uint32_t channels = with_sound ? std::max<std::uint32_t>(s.channels, 1) : 0;
    auto encoder = ffmpeg::MovieEncoder::open(s, file->fd(), with_video, channels);
    if (!encoder) return tl::unexpected(std::move(encoder.error()));
    const std::int64_t sound_frames =
        with_sound && s.duration.den > 0 ? scale_round(s.duration.num, s.duration.den, s.sample_rate) : 0;
    SoundFeed sound(with_sound ? job.sound : nullptr, std::uint64_t(std::max<std::int64_t>(sound_frames, 0)),
                    channels);
    const std::uint64_t frames = movie_frame_count(s);
    if (auto done = encode(*encoder, job, sound, frames); !done) return done;
    MovieReport report{file->path(), frames, 1};
    if (auto moved = file->commit(); !moved) return tl::unexpected(std::move(moved.error()));
    job.progress.report(1.0f);
    job.result = std::move(report);
    return {};
}

}  // namespace media
