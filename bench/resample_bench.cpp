// Resampling 60 s of stereo sound from 44100 to 48000 Hz with the export's converter
// (256-tap windowed sinc, whole clip in one call), against a bare loop that runs one fixed
// 256-tap filter over the same output frames on one core. The counter "x_realtime" is how
// many times faster than real time our conversion runs. A second run goes to 48001 Hz,
// whose reduced ratio is too large for a bank of phases, so weights are made per frame.

#include <cmath>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "media-core/resample.hpp"
#include "support/paired.hpp"

namespace {

constexpr std::uint32_t kFrom = 44100, kTo = 48000;  // the reference loop steps as 44100 to 48000
constexpr double kSeconds = 60.0;
constexpr int kTaps = 256;

media_core::AudioClip test_clip() {
    const auto frames = std::size_t(kSeconds * kFrom);
    std::vector<media_core::AudioPlane> planes(2, media_core::AudioPlane(frames));
    for (std::size_t i = 0; i < frames; ++i) {
        planes[0][i] = float(0.5 * std::sin(2 * std::numbers::pi * 440.0 * double(i) / kFrom));
        planes[1][i] = float(0.5 * std::sin(2 * std::numbers::pi * 3000.0 * double(i) / kFrom));
    }
    return media_core::AudioClip::make(std::move(planes), kFrom).value();
}

// The reference: out[j] = Σ w[k] × in[j × 147 / 160 + k], one fixed kernel, no phases.
void bare_fir(const std::vector<media_core::AudioPlane>& in, std::vector<media_core::AudioPlane>& out,
              const std::vector<float>& weights) {
    for (std::size_t c = 0; c < in.size(); ++c) {
        const std::size_t last = in[c].size() - kTaps;
        for (std::size_t j = 0; j < out[c].size(); ++j) {
            const std::size_t at = std::min(j * 147 / 160, last);
            float sum = 0;
            for (int k = 0; k < kTaps; ++k) sum += weights[std::size_t(k)] * in[c][at + std::size_t(k)];
            out[c][j] = sum;
        }
    }
}

void ResampleStereo60s(benchmark::State& state) {
    const media_core::AudioClip clip = test_clip();
    std::vector<media_core::AudioPlane> reference(2, media_core::AudioPlane(std::size_t(kSeconds * kTo)));
    const std::vector<float> weights(kTaps, 1.0f / kTaps);
    double ours = 0;
    int runs = 0;
    bench::run_paired(
        state, "bare_fir",
        [&] {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(media_core::resample_audio(clip, std::uint32_t(state.range(0))));
            ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++runs;
        },
        [&] {
            bare_fir(clip.planes(), reference, weights);
            benchmark::DoNotOptimize(reference.data());
        });
    state.counters["x_realtime"] = ours > 0 ? kSeconds * runs / ours : 0;
}

BENCHMARK(ResampleStereo60s)->Arg(kTo)->Arg(48001)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
