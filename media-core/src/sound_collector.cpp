#include "sound_collector.hpp"

#include <algorithm>
#include <cmath>

#include "platform/refused_allocation.hpp"
#include "sample_budget.hpp"

namespace media_core {
namespace {

// The most samples, over all planes, that a declared length reserves before they arrive: a
// tiny file may declare nearly the whole budget. Longer sound grows by doubling.
constexpr std::uint64_t kMostDeclaredSamples = std::uint64_t(1) << 22;

}  // namespace

tl::expected<void, AudioError> SoundCollector::begin_block(std::uint32_t rate, std::uint64_t channels,
                                                           std::uint64_t frames) {
    if (planes_.empty()) {
        if (auto ok = check_channels_and_rate(limits_, rate, channels); !ok) return ok;
        rate_ = rate;
        planes_.resize(std::size_t(channels));
    } else if (channels != planes_.size() || rate != rate_) {
        return tl::unexpected(
            AudioError::of(AudioError::Kind::Damaged, "channel count or sample rate changes inside the file"));
    }
    std::uint64_t block;
    if (__builtin_mul_overflow(channels, frames, &block) || __builtin_add_overflow(samples_, block, &samples_)) {
        samples_ = UINT64_MAX;
    }
    if (auto ok = check_sample_budget(limits_, samples_); !ok) return ok;
    return make_room(frames);
}

// Each plane grows to the declared length first (as far as it is taken on trust), then by
// doubling, but never past its share of the budget; the budget check before it means the
// block always fits.
tl::expected<void, AudioError> SoundCollector::make_room(std::uint64_t frames) {
    const std::uint64_t frames_in_budget = limits_.max_samples / planes_.size();
    const std::uint64_t declared = std::min(expected_frames_, kMostDeclaredSamples / planes_.size());
    for (AudioPlane& plane : planes_) {
        const std::uint64_t needed = plane.size() + frames;
        if (needed <= plane.capacity()) continue;
        const std::uint64_t wanted = std::max({needed, 2 * std::uint64_t(plane.capacity()), declared});
        const std::size_t room = std::size_t(std::min(wanted, frames_in_budget));
        if (auto ok = platform::unless_refused([&] { plane.reserve(room); }, over_sample_budget()); !ok) return ok;
    }
    return {};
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
