#pragma once
// Decoded sound held whole in memory: one plane of 32-bit floats per channel, all of one
// length, at a sample rate that is never 0; and the limits a sound decode runs under.

#include "platform/expected.hpp"

#include <cstdint>
#include <vector>

#include "media-core/audio_error.hpp"

namespace media_core {

struct AudioLimits {
    std::uint64_t max_channels = 32;  // most channels a file may have
    std::uint64_t max_samples = 1500000000;  // most frames × channels held for one file
    std::uint64_t max_packets = 200000000;  // most packets read, every track counted
    std::uint32_t min_rate = 1000;  // lowest sample rate in Hz, inclusive
    std::uint32_t max_rate = 768000;  // highest sample rate in Hz, inclusive
    std::uint32_t max_damaged_run = 64;  // most damaged packets in a row that are skipped
    std::uint32_t max_damaged_total = 4096;  // most damaged packets in all that are skipped
};

using AudioPlane = std::vector<float>;

class AudioClip {
public:
    // Fails with "sample rate 0" or "channels differ in length". No planes is valid.
    static tl::expected<AudioClip, AudioError> make(std::vector<AudioPlane> planes, std::uint32_t sample_rate);

    const std::vector<AudioPlane>& planes() const { return planes_; }
    std::uint32_t sample_rate() const { return sample_rate_; }
    std::uint64_t frame_count() const { return planes_.empty() ? 0 : planes_.front().size(); }
    std::vector<AudioPlane> take_planes() && { return std::move(planes_); }

    // Exactly two planes: a mono clip doubled, further planes dropped, none made empty.
    // The two planes count against the sample budget.
    tl::expected<AudioClip, AudioError> to_stereo(const AudioLimits& limits = {}) const;

private:
    AudioClip(std::vector<AudioPlane> planes, std::uint32_t rate) : planes_(std::move(planes)), sample_rate_(rate) {}
    std::vector<AudioPlane> planes_;
    std::uint32_t sample_rate_;
};

// 0 channels is "no channels"; then the channel limit; then the rate range.
tl::expected<void, AudioError> check_channels_and_rate(const AudioLimits& limits, std::uint32_t rate,
                                                       std::uint64_t channels);
// "too much audio to hold in memory" when `samples` exceeds the budget.
tl::expected<void, AudioError> check_sample_budget(const AudioLimits& limits, std::uint64_t samples);

}  // namespace media_core
