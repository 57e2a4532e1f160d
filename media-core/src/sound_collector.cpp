#include "sound_collector.hpp"

#include <algorithm>
#include <cmath>

namespace media_core {

tl::expected<void, AudioError> SoundCollector::begin_block(std::uint32_t rate, std::uint64_t channels,
                                                           std::uint64_t frames) {
    if (planes_.empty()) {
        if (auto ok = check_channels_and_rate(limits_, rate, channels); !ok) return ok;
        rate_ = rate;
        planes_.resize(std::size_t(channels));
        const std::uint64_t frames_in_budget = limits_.max_samples / std::max<std::uint64_t>(channels, 1);
        for (AudioPlane& plane : planes_) plane.reserve(std::size_t(std::min(expected_frames_, frames_in_budget)));
    } else if (channels != planes_.size() || rate != rate_) {
        return tl::unexpected(
            AudioError::of(AudioError::Kind::Damaged, "channel count or sample rate changes inside the file"));
    }
    std::uint64_t block;
    if (__builtin_mul_overflow(channels, frames, &block) || __builtin_add_overflow(samples_, block, &samples_)) {
        samples_ = UINT64_MAX;
    }
    return check_sample_budget(limits_, samples_);
}

tl::expected<void, AudioError> SoundCollector::damaged_packet() {
    ++run_;
    ++total_;
    if (run_ > limits_.max_damaged_run || total_ > limits_.max_damaged_total) {
        return tl::unexpected(AudioError::of(AudioError::Kind::Damaged, "too many damaged packets"));
    }
    return {};
}

tl::expected<void, AudioError> SoundCollector::count_packet() {
    if (++packets_ > limits_.max_packets) {
        return tl::unexpected(AudioError::of(AudioError::Kind::Limit, "too many packets"));
    }
    return {};
}

tl::expected<AudioClip, AudioError> SoundCollector::finish() && {
    if (planes_.empty()) return tl::unexpected(AudioError::of(AudioError::Kind::Damaged, "no audio could be decoded"));
    for (AudioPlane& plane : planes_) {
        for (float& x : plane) {
            if (!std::isfinite(x)) x = 0.0f;
        }
    }
    return AudioClip::make(std::move(planes_), rate_);
}

}  // namespace media_core
