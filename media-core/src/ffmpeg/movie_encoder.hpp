#pragma once
// The encoders and the muxer of one movie, writing through a descriptor: BGRA rows in,
// interleaved float sound in, packets interleaved into MPEG-4, QuickTime or M4A.

#include <cstdint>
#include <memory>

#include <tl/expected.hpp>

#include "media-core/media_error.hpp"
#include "media-core/movie_settings.hpp"

namespace media::ffmpeg {

class MovieEncoder {
public:
    // `channels` 0 writes no sound; `with_video` false writes no video.
    static tl::expected<MovieEncoder, MediaError> open(const MovieSettings& settings, int fd, bool with_video,
                                                       std::uint32_t channels);
    MovieEncoder(MovieEncoder&&) noexcept;
    ~MovieEncoder();

    // Frame `index` from rows of width × 4 bytes, `stride` apart.
    tl::expected<void, MediaError> add_frame(const std::uint8_t* bgra, std::size_t stride, std::uint64_t index);
    // Interleaved frames of the sound, in order.
    tl::expected<void, MediaError> add_sound(const float* interleaved, std::size_t frames);
    // Drains the encoders and writes the index.
    tl::expected<void, MediaError> finish();

private:
    struct State;
    explicit MovieEncoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace media::ffmpeg
