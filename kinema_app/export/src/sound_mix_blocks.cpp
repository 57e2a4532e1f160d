#include <algorithm>
#include <cmath>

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

}  // namespace

void SoundMix::add_clip(const MixClip& clip, std::span<float> out, std::uint64_t from, std::uint64_t to) const {
    const std::vector<media_core::AudioPlane>& planes = clip.sound->planes();
    const float* left = planes[0].data();
    const float* right = planes[1].data();
    const double length = double(clip.sound->frame_count());
    const double rate = rate_;
    // Source seconds become frames of the sound, which already plays at the clip's speed.
    const double frames_per_second = rate / std::fabs(clip.speed);
    const double* constant = clip.level.constant();
    const float constant_gain = constant ? gain_of(*constant) : 0.0f;
    for (std::uint64_t k = std::max(from, clip.first); k < std::min(to, clip.last); ++k) {
        const double t = start_ + double(k) / rate;
        const double position = frames_per_second * (clip.source_start + clip.speed * (t - clip.start));
        if (!(position >= 0) || position >= length) continue;
        const auto j = std::size_t(position);
        const float gain =
            constant ? constant_gain : gain_of(animation::animated_value_at_number(clip.level, t - clip.time_origin));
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
