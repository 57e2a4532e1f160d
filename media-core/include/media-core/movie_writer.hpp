#pragma once
// Writes one movie or sound file from settings, a frame source and a sound source, and
// replaces the target only when the whole file is complete.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "media-core/audio_clip.hpp"
#include "media-core/media_error.hpp"
#include "media-core/movie_settings.hpp"
#include "media-core/video_planes.hpp"
#include "platform/expected.hpp"

namespace media_core {

class MovieProgress {
public:
    virtual ~MovieProgress() = default;
    virtual void report(float fraction) = 0;
    virtual bool is_cancelled() const = 0;
};

// Frames are asked in order, each from frame 1 on while the one before it is encoded and
// on a thread of the writer's own; never two at once. A frame's bytes must stay as they
// are while the next one is made.
class MovieFrameSource {
public:
    virtual ~MovieFrameSource() = default;
    virtual tl::expected<VideoPlanes, MediaError> frame(std::uint64_t index) = 0;
};

class MovieSoundSource {
public:
    virtual ~MovieSoundSource() = default;
    // Interleaved frames from `start` into `out`; the number of frames written.
    virtual tl::expected<std::size_t, MediaError> read_frames(std::span<float> out, std::uint64_t start) = 0;
};

// The export's final mix read for the movie's channel count: a mono movie gets the
// average of the planes, a wider one plane i in channel i.
class ClipSoundSource final : public MovieSoundSource {
public:
    ClipSoundSource(const AudioClip& clip, std::size_t channels) : clip_(clip), channels_(channels) {}
    tl::expected<std::size_t, MediaError> read_frames(std::span<float> out, std::uint64_t start) override;

private:
    const AudioClip& clip_;
    std::size_t channels_;
};

struct MovieReport {
    std::filesystem::path written;  // the temporary file, before it replaced the target
    std::uint64_t frames = 0;
    std::uint32_t passes = 1;
};

struct MovieJob {
    const MovieSettings& settings;
    MovieProgress& progress;
    std::optional<MovieReport>& result;
    MovieFrameSource* video = nullptr;
    MovieSoundSource* sound = nullptr;
};

tl::expected<void, MediaError> write_movie(const std::filesystem::path& target, const MovieJob& job);

}  // namespace media_core
