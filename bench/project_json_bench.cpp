// Writing a 10000-layer project to its document value, and reading that document back.
// Layers mix solids, texts, shapes and nulls, with keyed positions, expressions, masks
// and effects.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "animation/track.hpp"
#include "model/read/project_reader.hpp"
#include "model/write/project_write.hpp"

namespace {

using namespace model;

constexpr std::size_t kLayers = 10000;

AnimVec3 keyed_position() {
    std::vector<animation::Key<Vec3>> keys = {{.time = 0, .value = Vec3{0, 0, 0}},
                                              {.time = 1, .value = Vec3{100, 50, 0}, .interp_in = animation::Interp::Bezier}};
    return AnimVec3(*animation::track_from_keys(std::move(keys)));
}

Content content_of(std::size_t i) {
    switch (i % 4) {
        case 0:
            return content::Solid{1920, 1080, Color{0.2, 0.4, 0.6, 1}};
        case 1:
            return TextLayer{.text = "Hello world", .style = {.family = "Inter", .size = 48.0}, .fill = Color{1, 1, 1, 1}};
        case 2: {
            Group g;
            g.items.push_back(ShapeItem{shape::Rect{.size = Vec2{100, 50}}});
            g.items.push_back(ShapeItem{FillItem{.paint = SolidPaint{Color{1, 0, 0, 1}}}});
            return content::Shape{{ShapeItem{std::move(g)}}};
        }
        default:
            return content::Null{};
    }
}

LoadedProject big_project() {
    Composition comp{.id = 1, .width = 1920, .height = 1080, .rate = {30, 1}, .duration = 10};
    comp.layers.reserve(kLayers);
    for (std::size_t i = 1; i <= kLayers; ++i) {
        Layer l{.id = i, .name = "Layer " + std::to_string(i), .content = content_of(i), .out_point = 10};
        l.transform.position.value = keyed_position();
        l.transform.opacity.expr = Expression{"wiggle(2, 0.1)", true};
        l.masks.push_back(Mask{.path = animation::Path{{{{0, 0}}, {{100, 0}}, {{50, 80}}}, true}});
        l.effects.push_back({true, effects::Blur{4.0}});
        comp.layers.push_back(std::move(l));
    }
    LoadedProject loaded;
    loaded.project.comps.push_back(std::move(comp));
    loaded.project.main = 1;
    return loaded;
}

void BM_WriteProject(benchmark::State& state) {
    const LoadedProject loaded = big_project();
    for (auto _ : state) {
        auto payload = write::project_to_value(loaded);
        if (!payload) state.SkipWithError(payload.error().display().c_str());
        benchmark::DoNotOptimize(payload);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLayers));
    state.SetLabel("items are layers");
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadWrittenProject(benchmark::State& state) {
    auto payload = write::project_to_value(big_project());
    if (!payload) {
        state.SkipWithError(payload.error().display().c_str());
        return;
    }
    const UnpackedProject source{payload->manifest, payload->document, {}};
    for (auto _ : state) {
        auto loaded = read_project_container(source);
        if (!loaded) state.SkipWithError(loaded.error().display().c_str());
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLayers));
    state.SetLabel("items are layers");
}
BENCHMARK(BM_ReadWrittenProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
