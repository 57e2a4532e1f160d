#pragma once
// The encoders and the muxer of one movie, writing through a descriptor: BGRA rows in,
// interleaved float sound in, packets interleaved into MPEG-4, QuickTime or M4A.

#include <cstdint>
#include <memory>
#include <string>

#include "media-core/media_error.hpp"
#include "media-core/movie_settings.hpp"
#include "platform/expected.hpp"

namespace media_core::ffmpeg {

// The part one run of the encoders plays: the whole encode, or the analysis or the final run
// of a two-pass encode. The analysis writes no file, only the rate statistics that the final
// run reads back; both name the same statistics file, which the encoder opens by name.
struct EncodePass {
    enum class Role : std::uint8_t { Only, Analysis, Final };
    Role role = Role::Only;
    std::string stats;
};

// Whether the settings' codec and rate control can be encoded in two passes: H.264 and HEVC
// at an average bit rate (a constant quality has nothing to plan).
bool encodes_in_two_passes(const MovieSettings& settings);

class MovieEncoder {
public:
    // `channels` 0 writes no sound; `with_video` false writes no video. An analysis run
    // takes video alone and no descriptor.
    static tl::expected<MovieEncoder, MediaError> open(const MovieSettings& settings, int fd, bool with_video,
                                                       std::uint32_t channels, const EncodePass& pass = {});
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

}  // namespace media_core::ffmpeg
