// Whole-state copies, comparisons and the limits check walk every record once. The
// per-layer cost at 10000 layers is higher than at 1000 because the larger project no
// longer fits in the caches; past that size it stays flat. A project copy shares its
// compositions and layers, so it walks only the lists of handles; the deep copy beside it
// copies every record, and the comparison compares against one, so that it reads every
// field.

#include <benchmark/benchmark.h>

#include "animation/track.hpp"
#include "model/copy.hpp"
#include "model/limits.hpp"

namespace {

using namespace model;

constexpr std::size_t kLayersPerComp = 10;

AnimNumber fade() {
    std::vector<animation::Key<double>> keys = {{.time = 0, .value = 0}, {.time = 1, .value = 1}};
    return AnimNumber(*animation::track_from_keys(std::move(keys)));
}

// `precomp` names the composition a precomp layer shows; 0 makes it a null layer.
Layer make_layer(std::uint64_t id, std::uint64_t precomp) {
    Layer l;
    l.id = id;
    l.name = "Layer " + std::to_string(id);
    l.out_point = 10;
    switch (id % 5) {
        case 0: l.content = content::Solid{1920, 1080, Color{0.2, 0.4, 0.6, 1}}; break;
        case 1: {
            Group g{.name = "shape"};
            g.items.push_back(ShapeItem{shape::Rect{.size = Vec2{100, 50}}});
            g.items.push_back(ShapeItem{FillItem{.paint = SolidPaint{Color{1, 0, 0, 1}}}});
            g.items.push_back(ShapeItem{StrokeItem{.paint = SolidPaint{Color{0, 0, 0, 1}}, .width = 2.0}});
            l.content = content::Shape{{ShapeItem{g}}};
            break;
        }
        case 2:
            l.content =
                TextLayer{.text = "Hello world", .style = {.family = "Inter", .size = 48.0}, .fill = Color{1, 1, 1, 1}};
            break;
        case 3: l.content = precomp ? Content(content::Precomp{precomp}) : Content(content::Null{}); break;
        default: l.content = content::Image{1}; break;
    }
    l.transform.opacity.value = fade();
    l.transform.position.value = Vec3{960, 540, 0};
    l.effects.push_back({true, effects::Blur{.radius = 8.0}});
    l.effects.push_back(
        {true,
         effects::DropShadow{
             .color = Color{0, 0, 0, 1}, .opacity = 0.5, .direction = Angle{135}, .distance = 12.0, .softness = 16.0}});
    l.masks.push_back(Mask{.path = animation::Path{std::vector<animation::Vertex>(4), true}});
    l.extra.entries["note"] = "kept";
    return l;
}

// Compositions of ten layers each, of every kind of content, with effects, a mask and a
// keyed opacity.
Project make_project(std::size_t layers) {
    Project p;
    p.assets.push_back(
        Asset{.id = 1, .name = "picture.png", .path = "/media/picture.png", .width = 640, .height = 480});
    for (std::size_t c = 0; c * kLayersPerComp < layers; ++c) {
        Composition comp{.id = c + 1, .name = "Comp", .width = 1920, .height = 1080, .rate = {30, 1}, .duration = 10};
        // Every other composition is a leaf shown by the next one, so chains stay one deep.
        const std::uint64_t below = c % 2 == 1 ? c : 0;
        for (std::size_t i = 0; i < kLayersPerComp; ++i) comp.layers.push_back(make_layer(i + 1, below));
        p.comps.push_back(std::move(comp));
    }
    p.main = 1;
    return p;
}

void BM_clone_project(benchmark::State& state) {
    const Project p = make_project(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Project copy = clone_project(p);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_deep_clone_project(benchmark::State& state) {
    const Project p = make_project(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Project copy = deep_clone_project(p);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_projects_equal(benchmark::State& state) {
    const Project p = make_project(static_cast<std::size_t>(state.range(0)));
    const Project copy = deep_clone_project(p);
    for (auto _ : state) benchmark::DoNotOptimize(projects_equal(p, copy));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_check_project_limits(benchmark::State& state) {
    const Project p = make_project(static_cast<std::size_t>(state.range(0)));
    if (auto r = check_project_limits(p); !r) state.SkipWithError(r.error().display().c_str());
    for (auto _ : state) benchmark::DoNotOptimize(check_project_limits(p));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_clone_project)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_deep_clone_project)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_projects_equal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_check_project_limits)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
