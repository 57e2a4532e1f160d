/*
 * Hands out a clip's sound as interleaved frames, as many as fit in `out`; 0 frames marks the end
 * of the clip.
 */
#include <algorithm>

#include "media-core/movie_writer.hpp"

namespace media_core {

tl::expected<std::size_t, MediaError> ClipSoundSource::read_frames(std::span<float> out, std::uint64_t start) {
    const std::vector<AudioPlane>& planes = clip_.planes();
    if (planes.empty() || channels_ == 0) return tl::unexpected(invalid("the sound has no channels"));
    const std::uint64_t length = clip_.frame_count();
    if (start >= length) return 0;
    const std::size_t n = std::size_t(std::min<std::uint64_t>(out.size() / channels_, length - start));
    std::fill_n(out.begin(), n * channels_, 0.0f);
    if (channels_ == 1) {
        // Mono output is the average of the channels, so the sum stays within their range.
        const float weight = 1.0f / float(planes.size());
        for (const AudioPlane& plane : planes) {
            for (std::size_t i = 0; i < n; ++i) out[i] += plane[start + i] * weight;
        }
        return n;
    }
    // Channels pair up by index. Surplus planes are dropped, and surplus output channels keep the
    // zeros written above.
    for (std::size_t c = 0; c < std::min(planes.size(), channels_); ++c) {
        for (std::size_t i = 0; i < n; ++i) out[i * channels_ + c] = planes[c][start + i];
    }
    return n;
}

}  // namespace media_core
