/*
 * Changes the sample rate of audio by weighting 256 input samples around each output position with
 * a windowed sinc. resample_audio sizes the result, holds it to the sample limit before
 * allocating, and lets a Converter fill it in parallel. The Converter takes its weights from a
 * bank computed in advance when the reduced rates are small, and otherwise makes them for each
 * output frame. change_audio_speed builds on this by resampling to another rate and then labelling
 * the samples with the old one, so pitch moves with speed.
 */
#include "media-core/resample.hpp"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

#include "media-core/rational.hpp"
#include "sinc_kernel.hpp"
#include "sinc_rows.hpp"

namespace media_core {

namespace {

using detail::kSincTaps;

// At this size a bank holds 4096 × 256 floats, which is 4 MiB.
constexpr std::uint64_t kLargestPhaseBank = 4096;
constexpr std::size_t kFramesPerTask = 4096;

AudioError invalid(std::string text) { return AudioError::of(AudioError::Kind::Invalid, std::move(text)); }

// Σ weights × samples over 256 taps, in eight running sums so the loop vectorises; the
// sum order is fixed, so every split of the work gives the same result.
float dot(const float* weights, const float* samples) {
    std::array<float, 8> sums{};
    for (int k = 0; k < kSincTaps; k += 8) {
        for (int j = 0; j < 8; ++j) sums[std::size_t(j)] += weights[k + j] * samples[k + j];
    }
    return ((sums[0] + sums[1]) + (sums[2] + sums[3])) + ((sums[4] + sums[5]) + (sums[6] + sums[7]));
}

// One output sample around input frame `centre` (taps centre - 127 .. centre + 128); the
// taps outside the plane read silence.
float convolve(const AudioPlane& in, std::int64_t centre, const float* weights) {
    const std::int64_t first = centre - kSincTaps / 2 + 1;
    const auto size = std::int64_t(in.size());
    // Away from the edges the plane is read in place. Near them the samples are copied into a
    // zeroed window: centre 100 starts at -27, so the first 27 entries stay silent.
    if (first >= 0 && first + kSincTaps <= size) return dot(weights, in.data() + first);
    std::array<float, kSincTaps> window{};
    for (int k = 0; k < kSincTaps; ++k) {
        const std::int64_t at = first + k;
        if (at >= 0 && at < size) window[std::size_t(k)] = in[std::size_t(at)];
    }
    return dot(weights, window.data());
}

// Output frame j reads input position j × source ÷ target; with both reduced by their
// divisor the fraction takes one of `target` values, each a phase.
struct Ratio {
    // 44100 to 48000 reduces to 147 and 160, giving 160 phases. Output frame 2 is at 294/160,
    // which is input frame 1 and phase 134.
    std::uint64_t source, target;
};

class Converter {
public:
    // The kernel is needed only during construction, since both the bank and the rows keep their
    // own values.
    Converter(Ratio ratio, double cutoff, bool phase_bank) : ratio_(ratio) {
        const detail::SincKernel kernel(cutoff);
        if (!phase_bank) {
            rows_.emplace(kernel);
            return;
        }
        bank_.resize(ratio.target * kSincTaps);
        for (std::uint64_t phase = 0; phase < ratio.target; ++phase) {
            kernel.weights(double(phase) / double(ratio.target), bank_.data() + phase * kSincTaps);
        }
    }

    void run(const std::vector<AudioPlane>& in, std::vector<AudioPlane>& out) const {
        // Needs at least one output plane, with all of them already sized, because the tasks write
        // by index. Each output frame belongs to one task, so no locking is needed.
        const std::size_t frames = out.front().size();
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, frames, kFramesPerTask),
                          [&](const tbb::blocked_range<std::size_t>& range) {
                              std::array<float, kSincTaps> scratch;
                              for (std::size_t j = range.begin(); j != range.end(); ++j) {
                                  // Worked out from j each time, not added up, so a task can start
                                  // at any frame and no rounding error builds up along the sound.
                                  // The wide type keeps the product from overflowing.
                                  const Wide position = Wide(j) * Wide(ratio_.source);
                                  const auto centre = std::int64_t(position / Wide(ratio_.target));
                                  const auto phase = std::uint64_t(position % Wide(ratio_.target));
                                  const float* weights = scratch.data();
                                  if (rows_) {
                                      rows_->weights(double(phase) / double(ratio_.target), scratch.data());
                                  } else {
                                      weights = bank_.data() + phase * kSincTaps;
                                  }
                                  for (std::size_t c = 0; c < in.size(); ++c) {
                                      out[c][j] = convolve(in[c], centre, weights);
                                  }
                              }
                          });
    }

private:
    Ratio ratio_;
    std::vector<float> bank_;  // one row of weights per phase, or
    std::optional<detail::SincRows> rows_;  // the table weights are made from for every frame
};

}  // namespace

// 44100 to 48000 gives 147 and 160 and uses a bank; 44100 to 48001 share no divisor, so 48001
// phases would be needed and the weights are made per frame instead. Two zero rates give a divisor
// of 0 and are answered with false before any division.
bool uses_phase_bank(std::uint32_t source_rate, std::uint32_t target_rate) {
    const std::uint64_t g = std::gcd(std::uint64_t(source_rate), std::uint64_t(target_rate));
    return g != 0 && source_rate / g <= kLargestPhaseBank && target_rate / g <= kLargestPhaseBank;
}

tl::expected<AudioClip, AudioError> resample_audio(const AudioClip& clip, std::uint32_t target_rate,
                                                   const AudioLimits& limits) {
    if (target_rate == 0) return tl::unexpected(invalid("sample rate 0"));
    const std::uint32_t source_rate = clip.sample_rate();
    if (target_rate == source_rate) return clip;
    const std::vector<AudioPlane>& in = clip.planes();
    const std::uint64_t frames = clip.frame_count();
    // ceil(frames × target ÷ source), at most 2^32 × 2^64 before dividing.
    const Wide wanted = (Wide(frames) * target_rate + source_rate - 1) / source_rate;
    // The limit counts samples over all planes and is checked before the output is allocated.
    if (wanted * Wide(in.size()) > Wide(limits.max_samples)) {
        return tl::unexpected(AudioError::of(AudioError::Kind::Limit, "too much audio to hold in memory"));
    }
    std::vector<AudioPlane> out(in.size(), AudioPlane(std::size_t(wanted)));
    if (!in.empty() && frames != 0) {
        const std::uint64_t g = std::gcd(std::uint64_t(source_rate), std::uint64_t(target_rate));
        // Going down in rate, the cutoff shrinks with the ratio so that frequencies the target
        // cannot carry are filtered out and do not fold back as aliases: 96000 to 48000 halves it.
        // Going up, it stays at kSincCutoff.
        const double cutoff = detail::kSincCutoff * std::min(1.0, double(target_rate) / double(source_rate));
        const Converter converter({source_rate / g, target_rate / g}, cutoff,
                                  uses_phase_bank(source_rate, target_rate));
        converter.run(in, out);
    }
    return AudioClip::make(std::move(out), target_rate);
}

tl::expected<AudioClip, AudioError> change_audio_speed(const AudioClip& clip, double speed, const AudioLimits& limits) {
    // Written as a negated range so that NaN is refused too.
    if (!(speed >= 0.05 && speed <= 20.0)) return tl::unexpected(invalid("speed out of range"));
    const double rate = std::round(double(clip.sample_rate()) / speed);
    // Speed 2 at 48000 resamples to 24000, so half as many frames remain. The clamp keeps the rate
    // from rounding to 0, which resample_audio refuses, and within 32 bits.
    const auto intermediate = std::uint32_t(std::clamp(rate, 1.0, 4294967295.0));
    auto resampled = resample_audio(clip, intermediate, limits);
    if (!resampled) return resampled;
    // Putting the original rate back on the resampled planes is what changes the playing time; the
    // samples are not touched again.
    return AudioClip::make(std::move(*resampled).take_planes(), clip.sample_rate());
}

}  // namespace media_core
