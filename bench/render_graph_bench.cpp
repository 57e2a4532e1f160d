// What the compositor makes of a frame before it draws a pixel: the operations of one
// effect of every catalogue kind at a time (effect_op_at), against copying those effects;
// and the render-cache key of a graph of 100 layers, each drawing a solid through one
// operation of every kind, against BLAKE3 of the key's finished text alone, so that
// "x_blake3" shows what writing the text adds to hashing it; "allocations_per_key" counts
// what one key takes from the heap once the thread has made a key before (none).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "compositor/cache/render_keys.hpp"
#include "compositor/effect_op_at.hpp"
#include "model/catalogue.hpp"
#include "platform/blake3.hpp"
#include "sample_ops.hpp"
#include "support/alloc_meter.hpp"
#include "support/paired.hpp"

namespace {

using namespace compositor;

std::vector<model::Effect> every_kind() {
    std::vector<model::Effect> effects;
    for (const model::EffectEntry& entry : model::EFFECT_CATALOGUE) effects.push_back(entry.make_default(1920, 1080));
    return effects;
}

RenderGraph hundred_layers() {
    RenderGraph graph;
    graph.width = 1920;
    graph.height = 1080;
    for (int i = 0; i < 100; ++i) {
        GraphSample sample;
        sample.source = node::Solid{640, 360, Rgba{0.01f * float(i), 0.5f, 0.25f, 1}};
        sample.effects = testing::active_ops();
        GraphLayer layer;
        layer.samples.push_back(std::move(sample));
        graph.layers.push_back(std::move(layer));
    }
    return graph;
}

void BM_EffectOpsAt(benchmark::State& state) {
    const std::vector<model::Effect> effects = every_kind();
    std::vector<EffectOp> ops;
    std::vector<model::Effect> copies;
    double t = 0;
    bench::run_paired(
        state, "copy",
        [&] {
            ops.clear();
            for (const model::Effect& effect : effects) ops.push_back(effect_op_at(effect, t));
            t += 0.04;
            benchmark::DoNotOptimize(ops.data());
        },
        [&] {
            copies = effects;
            benchmark::DoNotOptimize(copies.data());
        });
}

void BM_GraphKey(benchmark::State& state) {
    const RenderGraph graph = hundred_layers();
    cache::KeyWriter text;
    cache::write_graph_key_json(graph, text);
    bench::run_paired(
        state, "blake3", [&] { benchmark::DoNotOptimize(cache::graph_cache_key(graph)); },
        [&] { benchmark::DoNotOptimize(platform::blake3_digest(text.text())); });
    state.counters["key_bytes"] = double(text.text().size());
    bench::reset_alloc_peak();
    benchmark::DoNotOptimize(cache::graph_cache_key(graph));
    state.counters["allocations_per_key"] = double(bench::alloc_stats().allocations);
}

}  // namespace

BENCHMARK(BM_EffectOpsAt)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_GraphKey)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
