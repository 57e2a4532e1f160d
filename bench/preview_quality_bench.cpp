// One 1920 × 1080 preview frame of shapes, text and solids (two of them blurred), drawn on
// the CPU at quality 4 (a quarter of each side) and at quality 1, one after the other in
// every iteration: "x_quality1" is the quarter-size frame's time over the full-size one's.
// The render cache is emptied before every drawing, so each draws everything.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "compositor/cpu_walk.hpp"
#include "compositor/effect_op_at.hpp"
#include "render/context.hpp"
#include "render/frame_placement.hpp"
#include "support/paired.hpp"
#include "support/sample_layers.hpp"

namespace {

using model::ShapeItem;
using model::Vec2;

model::Layer layer(std::uint64_t id, model::Content content, double x, double y) {
    model::Layer l;
    l.id = id;
    l.name = "layer " + std::to_string(id);
    l.content = std::move(content);
    l.in_point = 0;
    l.out_point = 10;
    l.transform.position.value = model::Vec3{x, y, 0};
    return l;
}

struct Scene {
    render::RenderContext context =
        render::new_render_context(std::make_shared<text_engine::FontContext>(text_engine::load_system_fonts()));
    compositor::EvaluatedFrame frame;
    compositor::CpuRenderContext compositor = compositor::new_cpu_render_context();

    Scene() {
        model::Composition c;
        c.id = 1;
        c.name = "comp";
        c.width = 1920;
        c.height = 1080;
        c.rate = {30, 1};
        c.duration = 10;
        c.background = model::Color{0.1, 0.1, 0.15, 1};
        std::uint64_t id = 1;
        c.layers.push_back(layer(id++, model::content::Solid{1920, 400, model::Color{0.2, 0.5, 0.3, 1}}, 0, 680));
        for (int i = 0; i < 24; ++i) {
            model::Layer l =
                layer(id++, bench::badge(0.4 + 0.02 * i), 160.0 + (i % 6) * 280.0, 160.0 + (i / 6) * 220.0);
            if (i % 12 == 0) l.effects.push_back({true, model::effects::Blur{model::AnimNumber{12.0}}});
            c.layers.push_back(std::move(l));
        }
        for (int i = 0; i < 6; ++i)
            c.layers.push_back(
                layer(id++, bench::title("Kinema preview title " + std::to_string(i), 64.0), 120, 120.0 + i * 150.0));
        model::Project project;
        project.comps = {c};
        frame = *render::evaluate_frame(context, project, 1, 0);
    }

    void draw(std::uint32_t quality) {
        compositor.cache.clear();
        auto scaled = render::crop_and_scale_comp(frame, std::nullopt, 1.0 / quality).first;
        benchmark::DoNotOptimize(compositor::render_frame_cpu(compositor, scaled, compositor::effect_op_at, 0));
    }
};

void BM_PreviewQualityFour(benchmark::State& state) {
    static Scene* scene = new Scene();
    scene->draw(1);  // the fonts load once, outside the timing
    bench::run_paired(
        state, "quality1", [&] { scene->draw(4); }, [&] { scene->draw(1); });
}
BENCHMARK(BM_PreviewQualityFour)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
