/*
 * Builds sound clips whose channels share one length, turns them into two-channel clips, and
 * checks audio against the caller's limits. `make` checks its input before the clip exists, so the
 * conversion can index the planes by a single frame count. The checks return an error of kind
 * Limit or Damaged rather than clamping a value.
 */
#include "media-core/audio_clip.hpp"

#include <fmt/format.h>

#include "sample_budget.hpp"

namespace media_core {

namespace {

AudioError invalid(std::string text) { return AudioError::of(AudioError::Kind::Invalid, std::move(text)); }

}  // namespace

tl::expected<AudioClip, AudioError> AudioClip::make(std::vector<AudioPlane> planes, std::uint32_t sample_rate) {
    if (sample_rate == 0) return tl::unexpected(invalid("sample rate 0"));
    // With no planes the body never runs, so `front()` is not reached and a clip without channels
    // is accepted.
    for (const AudioPlane& plane : planes) {
        if (plane.size() != planes.front().size()) return tl::unexpected(invalid("channels differ in length"));
    }
    return AudioClip(std::move(planes), sample_rate);
}

tl::expected<AudioClip, AudioError> AudioClip::to_stereo(const AudioLimits& limits) const {
    if (planes_.empty()) return AudioClip({{}, {}}, sample_rate_);
    // The budget counts samples over both output channels, so 1000 frames ask for 2000, and it is
    // checked before the planes are copied.
    if (auto budget = check_sample_budget(limits, frame_count() * 2); !budget) {
        return tl::unexpected(std::move(budget.error()));
    }
    // A mono plane serves both sides; channels after the second are dropped, not mixed in.
    const AudioPlane& right = planes_.size() == 1 ? planes_[0] : planes_[1];
    return AudioClip({planes_[0], right}, sample_rate_);
}

tl::expected<void, AudioError> check_channels_and_rate(const AudioLimits& limits, std::uint32_t rate,
                                                       std::uint64_t channels) {
    if (channels == 0) return tl::unexpected(AudioError::of(AudioError::Kind::Damaged, "no channels"));
    if (channels > limits.max_channels) {
        return tl::unexpected(AudioError::of(AudioError::Kind::Limit, fmt::format("{} channels", channels)));
    }
    if (rate < limits.min_rate || rate > limits.max_rate) {
        return tl::unexpected(AudioError::of(AudioError::Kind::Limit, fmt::format("sample rate {} Hz", rate)));
    }
    return {};
}

tl::expected<void, AudioError> check_sample_budget(const AudioLimits& limits, std::uint64_t samples) {
    if (samples > limits.max_samples) return tl::unexpected(over_sample_budget());
    return {};
}

AudioError over_sample_budget() { return AudioError::of(AudioError::Kind::Limit, "too much audio to hold in memory"); }

}  // namespace media_core
