// The point follower scores every candidate position of every frame: one pass over a
// patch of (2r + 1)² samples without allocation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/point_follow.hpp"

namespace {

void BM_PatchScore(benchmark::State& state) {
    const auto r = static_cast<std::int64_t>(state.range(0));
    model::GreyPlane plane{{}, 640, 360};
    plane.samples.resize(640 * 360);
    for (std::size_t i = 0; i < plane.samples.size(); ++i)
        plane.samples[i] = static_cast<float>(std::sin(static_cast<double>(i) * 0.37));
    std::vector<float> tmpl(static_cast<std::size_t>((2 * r + 1) * (2 * r + 1)));
    for (std::size_t i = 0; i < tmpl.size(); ++i) tmpl[i] = static_cast<float>(std::cos(static_cast<double>(i) * 0.11));

    std::int64_t cx = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::patch_score(tmpl, plane, 100 + cx, 180, r, 0.1f, 3.0f));
        cx = (cx + 1) & 63;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tmpl.size()));
}
BENCHMARK(BM_PatchScore)->Arg(4)->Arg(12)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
