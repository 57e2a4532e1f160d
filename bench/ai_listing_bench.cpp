// The layer listing an assistant reads (list_layers): 5000 solids, each with its opacity
// keyed at 50 times, listed with their keyed properties. Timed against writing each layer's
// stored form alone (x_layer_forms is our time over its time), which the listing builds on.
// Run as `taskset -c 0 ...` for one core.

#include <benchmark/benchmark.h>

#include <vector>

#include "ai/listings.hpp"
#include "animation/key.hpp"
#include "animation/kind_functions.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "model/write/layer_write.hpp"
#include "support/paired.hpp"

namespace {

model::Layers keyed_layers(std::size_t count) {
    std::vector<animation::Key<double>> keys;
    for (int k = 0; k < 50; ++k)
        keys.push_back(animation::key_at(k * 0.1, k % 2 ? 1.0 : 0.5, animation::Interp::Bezier));
    const auto track = animation::track_from_keys_number(keys);
    model::Layers layers;
    for (std::size_t i = 0; i < count; ++i) {
        model::Layer layer = editor::testing::solid_layer(i + 1);
        layer.transform.opacity.value = model::AnimNumber(*track);
        layers.push_back(std::move(layer));
    }
    return layers;
}

void BM_ListLayers(benchmark::State& state) {
    const model::Layers layers = keyed_layers(5000);
    bench::run_paired(
        state, "layer_forms", [&] { benchmark::DoNotOptimize(ai::list_layers_listing(layers, 5000)); },
        [&] {
            for (const model::Layer& layer : layers) benchmark::DoNotOptimize(model::write::layer_to_value(layer));
        });
}
BENCHMARK(BM_ListLayers)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
