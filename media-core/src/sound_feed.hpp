#pragma once
// Hands a movie's sound to the encoder in chunks of at most 4096 frames, interleaved with the
// video: the encoder accepts sound up to a frame the writer moves on with the video (one chunk
// past the last picture), and all of it once the video is done. Frames the source does not give
// are silence; a chunk always counts whole. One feed serves one movie on one thread.

#include <cstdint>
#include <vector>

#include "media-core/media_error.hpp"
#include "media-core/movie_writer.hpp"
#include "platform/expected.hpp"

namespace media_core {

// Where the chunks go: the movie's sound encoder.
class SoundInput {
public:
    virtual ~SoundInput() = default;
    // `frames` interleaved frames, following the ones before.
    virtual tl::expected<void, MediaError> add_sound(const float* interleaved, std::size_t frames) = 0;
};

class SoundFeed {
public:
    static constexpr std::size_t kChunk = 4096;

    // Without a source the feed only checks for cancellation.
    SoundFeed(MovieSoundSource* source, std::uint64_t total, std::size_t channels);

    // The encoder takes sound while fewer than `frames` have been appended.
    void accept_until(std::uint64_t frames) { accepted_ = frames; }
    bool pending() const { return source_ && appended_ < total_; }
    std::uint64_t appended() const { return appended_; }

    // Appends whole chunks while the input accepts them and says whether it appended any;
    // `Cancelled` as soon as the job is cancelled, asked before every chunk and once after
    // the last. A failure keeps the frames before it.
    tl::expected<bool, MediaError> feed(SoundInput& input, const MovieProgress& progress);

private:
    MovieSoundSource* source_;
    std::uint64_t total_;
    std::size_t channels_;
    std::uint64_t appended_ = 0;
    std::uint64_t accepted_ = UINT64_MAX;
    std::vector<float> chunk_;
};

}  // namespace media_core
