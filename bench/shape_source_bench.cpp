// Every frame of a shape or text layer names its vector document by the BLAKE3 digest of
// the document's canonical JSON, written straight into the hasher.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/scene/shape_source.hpp"

namespace {

using namespace model::vector;

// `count` filled and stroked paths of a few curves each, as a shape layer yields them.
std::shared_ptr<const Document> drawing(int count) {
    auto doc = std::make_shared<Document>(Document::new_());
    for (int i = 0; i < count; ++i) {
        const double x = i * 3.25;
        BezierPath path{{MoveTo{{x, 0}}, CurveTo{{x + 1, 2}, {x + 2, 2}, {x + 3, 0}}, LineTo{{x + 3, 5}},
                         QuadTo{{x + 1.5, 7}, {x, 5}}, ClosePath{}}};
        Fill fill;
        fill.paint.v = Paint::Solid{Color{0.2f, 0.4f, 0.6f, 1}};
        Stroke stroke;
        stroke.width = 2;
        Node node;
        node.id = doc->next_id++;
        node.kind = PathObject{std::move(path), Appearance{{fill, stroke}}, FillRule::NonZero};
        doc->add_node(std::move(node));
    }
    return doc;
}

void BM_ShapeSourceDigest(benchmark::State& state) {
    const auto doc = drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(model::scene::shape_source(doc, Rect{0, 0, 100, 100}).id);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShapeSourceDigest)->Arg(10)->Arg(1000);

// Building the document itself: nodes appended to a layer that nobody else holds.
void BM_AddNodes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(drawing(static_cast<int>(state.range(0))));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddNodes)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
