// The cut-out of a 1080p frame with a tiny mask model (a 1 × 1 convolution and a logistic
// function at 512 × 288): our part of it (the frame to 8-bit RGBA, the input tensor, the mask
// from the answer) against ONNX Runtime's run of the same frame in the same iteration; and
// a mask cache hit against a plain unkeyed map lookup.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "cutout/frame_cut.hpp"
#include "cutout/mask_cache.hpp"
#include "cutout/thread_count.hpp"
#include "tiny_mask.hpp"
#include "pinned_runtime.hpp"
#include "support/paired.hpp"

namespace {

using pictures::FloatImage;

constexpr std::uint32_t kWidth = 1920, kHeight = 1080;

// Colours are multiplied by alpha, which cycles from 1/7 to 1 and is never zero. Pixel 250 has
// alpha 6/7 and red 6/7 * 250/250. The differing cycle lengths keep the channels from repeating
// together.
FloatImage frame() {
    FloatImage image{std::vector<float>(std::size_t{kWidth} * kHeight * 4), kWidth, kHeight, 4};
    for (std::size_t i = 0; i < std::size_t{kWidth} * kHeight; ++i) {
        const float a = float(i % 7 + 1) / 7.0f;
        image.samples[i * 4] = a * float(i % 251) / 250.0f;
        image.samples[i * 4 + 1] = a * float(i % 241) / 240.0f;
        image.samples[i * 4 + 2] = a * float(i % 239) / 238.0f;
        image.samples[i * 4 + 3] = a;
    }
    return image;
}

void BM_CutFrame(benchmark::State& state) {
    // SkipWithError only marks the run as failed, so each early exit here also needs its own
    // return.
    const auto& environment = cutout::testing::pinned_environment(KINEMA_ORT_LIBRARY);
    if (!environment) {
        state.SkipWithError(environment.error().display().c_str());
        return;
    }
    const auto bytes = cutout::testing::tiny_model();
    auto session = cutout::Session::open(*environment, bytes, {cutout::intra_op_threads(cutout::online_processors())});
    if (!session) {
        state.SkipWithError(session.error().display().c_str());
        return;
    }
    const FloatImage image = frame();
    const cutout::CutoutParameters parameters = cutout::cutout_parameters("people");
    const cutout::InputSize size = cutout::input_size(parameters, kWidth, kHeight);
    // Batch, channels, height, width: the height comes before the width, and the product must
    // match the length of the tensor in scratch.
    const std::array<std::int64_t, 4> shape = {1, 3, size.height, size.width};
    cutout::FrameScratch scratch;
    std::optional<cutout::FloatOutput> output;
    // Reads the tensor that frame_input_tensor left in scratch and replaces the previous answer,
    // which the mask step then reads.
    const auto run = [&] { output.emplace(*session->run("image", scratch.tensor, shape)); };
    // One frame through, so the buffers have their sizes before timing.
    cutout::frame_input_tensor(image, parameters, size, scratch);
    // Also needed because the first timed body reads output, which is empty until a run has filled
    // it. The frame never changes, so an answer from an earlier run fits the mask step just as
    // well.
    run();

    bool made = true;
    bench::run_paired(
        state, "onnxruntime",
        [&] {
            cutout::frame_input_tensor(image, parameters, size, scratch);
            auto mask = cutout::mask_from_output(output->values(), output->shape(), kWidth, kHeight, parameters.sigmoid,
                                                 scratch);
            benchmark::DoNotOptimize(mask);
            // Once false it stays false, so a single refused mask is still reported after the
            // timing.
            made = made && mask.has_value();
        },
        run);
    if (!made) state.SkipWithError("the mask was refused");
    // run_paired has to come first, since this reads the ratio it leaves in the counters. With our
    // time over the runtime's at 0.25, our share of the whole is 0.25 / 1.25 = 0.2.
    const double x = state.counters["x_onnxruntime"];
    state.counters["ours_share"] = x / (1 + x);
}
BENCHMARK(BM_CutFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Our part alone, split: the input (the sampled rows to bytes, then the tensor) and the mask.
void BM_CutFrameSteps(benchmark::State& state) {
    const FloatImage image = frame();
    const cutout::CutoutParameters parameters = cutout::cutout_parameters("people");
    const cutout::InputSize size = cutout::input_size(parameters, kWidth, kHeight);
    cutout::FrameScratch scratch;
    // A constant stands in for the model's answer, so this benchmark needs no runtime. Its length
    // matches the one-channel shape below.
    std::vector<float> answer(std::size_t{size.width} * size.height, 0.3f);
    const std::array<std::int64_t, 4> shape = {1, 1, size.height, size.width};
    const bool input = state.range(0) == 0;
    for (auto _ : state) {
        if (input) {
            cutout::frame_input_tensor(image, parameters, size, scratch);
            // Ends this iteration only; the loop goes on, so argument 0 times nothing but the
            // input step.
            continue;
        }
        auto mask = cutout::mask_from_output(answer, shape, kWidth, kHeight, false, scratch);
        benchmark::DoNotOptimize(mask);
    }
    state.SetLabel(input ? "input" : "mask");
}
BENCHMARK(BM_CutFrameSteps)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_MaskCacheHit(benchmark::State& state) {
    cutout::MaskCache cache;
    std::unordered_map<std::uint64_t, std::shared_ptr<const render::Mask>> plain;
    for (std::int64_t t = 0; t < 100; ++t) {
        auto mask = std::make_shared<const render::Mask>(16);
        cache.store({render::CutKey{1, t * 40, kWidth, kHeight, false}, "1"}, mask);
        plain.emplace(static_cast<std::uint64_t>(t * 40), mask);
    }
    // Has to equal a stored key in all its fields to be a hit: 2000 is 50 * 40, the entry stored
    // at t = 50.
    const cutout::MaskKey key{render::CutKey{1, 2000, kWidth, kHeight, false}, "1"};
    bench::run_paired(
        state, "unordered_map",
        [&] {
            // One lookup is too short to time well, so both sides do 100; a reported microsecond
            // means 10 ns a lookup.
            for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(cache.find(key));
        },
        [&] {
            for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(plain.find(2000)->second);
        });
}
BENCHMARK(BM_MaskCacheHit)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
