#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "animation/kind_functions.hpp"
#include "export/sound_mix.hpp"

namespace exports {

namespace {

constexpr double kQuietest = -120;
constexpr double kLoudest = 24;

// The gain of a level in decibels; a level that is not a number is the quietest.
float gain_of(double decibels) {
    const double v = std::isnan(decibels) ? kQuietest : std::clamp(decibels, kQuietest, kLoudest);
    return std::pow(10.0f, float(v) / 20.0f);
}

// The gain over layer times [from, to] when the level holds one value throughout: a track
// without loops, wiggle or roving keys (which move in time and ease), no key inside, the
// same value at both ends and a linear or held step between the keys around them, which
// cannot swing in between.
std::optional<float> steady_gain(const model::AnimNumber& level, double from, double to) {
    const auto* track = level.track();
    if (track == nullptr || track->loop_in || track->loop_out || track->wiggle) return std::nullopt;
    using Key = animation::Key<double>;
    const std::vector<Key>& keys = track->keys();
    if (std::any_of(keys.begin(), keys.end(), [](const Key& key) { return key.roving; })) return std::nullopt;
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), from, [](double t, const Key& key) { return t < key.time; });
    if (next != keys.end() && next->time < to) return std::nullopt;
    const double value = animation::animated_value_at_number(level, from);
    if (animation::animated_value_at_number(level, to) != value) return std::nullopt;
    if (next != keys.begin() && next != keys.end()) {
        const Key& before = *(next - 1);
        const bool linear =
            before.interp_out == animation::Interp::Linear && next->interp_in == animation::Interp::Linear;
        if (before.interp_out != animation::Interp::Hold && !linear) return std::nullopt;
    }
    return gain_of(value);
}

}  // namespace

void SoundMix::add_clip(const MixClip& clip, std::span<float> out, std::uint64_t from, std::uint64_t to) const {
    const std::vector<media_core::AudioPlane>& planes = clip.sound->planes();
    const float* left = planes[0].data();
    const float* right = planes[1].data();
    const double length = double(clip.sound->frame_count());
    const double rate = rate_;
    // Source seconds become frames of the sound, which already plays at the clip's speed.
    const double frames_per_second = rate / std::fabs(clip.speed);
    const std::uint64_t first = std::max(from, clip.first);
    const std::uint64_t last = std::min(to, clip.last);
    if (first >= last) return;
    const auto layer_time = [&](std::uint64_t k) { return start_ + double(k) / rate - clip.time_origin; };
    const double* constant = clip.level.constant();
    const std::optional<float> steady =
        constant ? gain_of(*constant) : steady_gain(clip.level, layer_time(first), layer_time(last - 1));
    for (std::uint64_t k = first; k < last; ++k) {
        const double t = start_ + double(k) / rate;
        const double position = frames_per_second * (clip.source_start + clip.speed * (t - clip.start));
        if (!(position >= 0) || position >= length) continue;
        const auto j = std::size_t(position);
        const float gain =
            steady ? *steady : gain_of(animation::animated_value_at_number(clip.level, t - clip.time_origin));
        float* frame = out.data() + channels_ * (k - from);
        if (channels_ == 2) {
            frame[0] += gain * left[j];
            frame[1] += gain * right[j];
        } else {
            frame[0] += gain * 0.5f * (left[j] + right[j]);
        }
    }
}

tl::expected<std::size_t, media_core::MediaError> SoundMix::read_frames(std::span<float> out, std::uint64_t start) {
    if (start >= frames_) return 0;
    const std::uint64_t count = std::min<std::uint64_t>(out.size() / channels_, frames_ - start);
    std::fill_n(out.begin(), count * channels_, 0.0f);
    for (const MixClip& clip : clips_) add_clip(clip, out, start, start + count);
    return std::size_t(count);
}

}  // namespace exports
