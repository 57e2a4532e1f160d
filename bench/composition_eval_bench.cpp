// A 200-layer composition with parenting, 3D layers, a camera, shape layers with path
// modifiers and a repeater, and text layers with an animator, evaluated at 240 frame times,
// against a bare loop that samples the same transforms directly (no parenting, projection,
// shapes, text, caches or records). The counter "fps" is frames evaluated per second.

#include <benchmark/benchmark.h>

#include <cmath>

#include "animation/kind_functions.hpp"
#include "render/context.hpp"
#include "support/paired.hpp"
#include "text-engine/font_context.hpp"

namespace {

// Counts the layers besides the camera, so the composition holds 201.
constexpr int kLayers = 200;
// At 30 frames a second this fills the 8 seconds of the composition and its ramps. The last sample
// is at 239 / 30, about 7.97, still before the layers' out point.
constexpr int kFrames = 240;

// Builds a two-key track: the first key keeps its default time and the second sits at 8, the end
// of the composition. The track is dereferenced at once, so the keys must form a valid one.
animation::Animated<animation::Vec3> ramp(animation::Vec3 from, animation::Vec3 to) {
    std::vector<animation::Key<animation::Vec3>> keys(2);
    keys[0].value = from;
    keys[1].time = 8;
    keys[1].value = to;
    return animation::Animated<animation::Vec3>(*animation::track_from_keys_vec3(std::move(keys)));
}

animation::Animated<double> ramp_number(double from, double to) {
    std::vector<animation::Key<double>> keys(2);
    keys[0].value = from;
    keys[1].time = 8;
    keys[1].value = to;
    return animation::Animated<double>(*animation::track_from_keys_number(std::move(keys)));
}

// A rounded star trimmed over time and repeated three times, filled and stroked.
model::content::Shape shape_with_modifiers() {
    model::shape::Star star;
    star.points = 5.0;
    star.outer_radius = 60.0;
    star.inner_radius = 25.0;
    model::shape::Trim trim;
    // The trim's end is the only value animated in this shape, so it alone makes the outline
    // change between frames.
    trim.end = ramp_number(0.2, 1);
    model::Repeater repeater;
    repeater.copies = 3.0;
    repeater.position = model::Vec2{70, 0};
    model::StrokeItem stroke;
    stroke.paint = model::SolidPaint{model::Color{0, 0, 1, 1}};
    stroke.width = 4.0;
    return model::content::Shape{{
        model::ShapeItem{star},
        model::ShapeItem{model::shape::RoundCorners{8.0}},
        model::ShapeItem{trim},
        model::ShapeItem{model::FillItem{model::SolidPaint{model::Color{1, 0, 0, 1}}}},
        model::ShapeItem{stroke},
        model::ShapeItem{repeater},
    }};
}

// A short caption whose characters fade in one after another.
model::TextLayer caption() {
    model::TextLayer text;
    text.text = "Kinema layer";
    text.style.family = "DejaVu Sans";
    text.style.size = 36.0;
    text.fill = model::Color{1, 1, 1, 1};
    model::Animator fade;
    // Only the selector's end moves with time; the opacity and the offset of 20 are constants
    // applied through it.
    fade.selector.end = ramp_number(0, 1);
    fade.opacity = 0.0;
    fade.position = model::Vec2{0, 20};
    text.animators = {fade};
    return text;
}

model::Project scene() {
    model::Composition comp;
    comp.id = 1;
    comp.width = 1920;
    comp.height = 1080;
    comp.rate = {30, 1};
    comp.duration = 8;
    model::Layer camera;
    // Must stay clear of the other layers' ids, which run from 1 to kLayers, because parents are
    // found by id.
    camera.id = 1000;
    camera.content = model::Camera{};
    camera.in_point = 0;
    camera.out_point = 8;
    camera.transform.position.value = ramp({960, 540, -2666}, {900, 500, -2000});
    comp.layers.push_back(camera);
    for (int i = 0; i < kLayers; ++i) {
        model::Layer l;
        l.id = std::uint64_t(i + 1);
        l.name = "layer";
        // Ten layers in a row hold one shape, one caption and eight solids: 20, 20 and 160 in all.
        // Shapes and captions fall on odd i, so the 3D layers, where i is a multiple of 4, are all
        // solids.
        switch (i % 10) {
            case 3: l.content = shape_with_modifiers(); break;
            case 7: l.content = caption(); break;
            default: l.content = model::content::Solid{200, 100, model::Color{1, 0.5, 0, 1}};
        }
        l.in_point = 0;
        l.out_point = 8;
        l.three_d = i % 4 == 0;
        // The integer division finds the leader and the + 1 turns its index into an id: i = 7
        // gives 7 / 5 * 5 + 1 = 6, the id of layer 5. The four followers point straight at the
        // leader, so parenting is one level deep.
        if (i % 5 != 0) l.parent = std::uint64_t(i / 5 * 5 + 1);  // chains of five under a leader
        const double d = i;
        l.transform.position.value = ramp({d * 9, d * 5, d}, {d * 9 + 40, d * 5 - 30, d + 50});
        l.transform.rotation.value = animation::Angle{d};
        // Half of the solid's 200 by 100, so solids turn about their centre.
        l.transform.anchor.value = model::Vec3{100, 50, 0};
        comp.layers.push_back(l);
    }
    model::Project p;
    p.comps = {comp};
    return p;
}

// The bare reference: each layer's own transform sampled at every frame.
double sample_directly(const model::Project& project) {
    // The sum has no meaning of its own; returning it gives the caller a result to keep, so the
    // sampling can't be optimised away.
    double sum = 0;
    for (int f = 0; f < kFrames; ++f) {
        const double t = f / 30.0;
        for (const auto& l : project.comps[0].layers) {
            const auto& tr = l.transform;
            // Keys are read in the layer's own time, hence the subtraction of its start. With five
            // properties on 201 layers, the camera included, one pass makes 241,200 reads.
            const auto p = animation::animated_value_at_vec3(tr.position.value, t - l.start);
            const auto a = animation::animated_value_at_vec3(tr.anchor.value, t - l.start);
            const auto s = animation::animated_value_at_vec3(tr.scale.value, t - l.start);
            const double r = animation::animated_value_at_angle(tr.rotation.value, t - l.start).degrees;
            sum += p.x + a.y + s.x + r + animation::animated_value_at_number(tr.opacity.value, t - l.start);
        }
    }
    return sum;
}

void BM_EvaluateComposition(benchmark::State& state) {
    const model::Project project = scene();
    // Made once, outside the timed bodies, so loading the system fonts is not measured. The same
    // context then serves all frames of all iterations.
    auto context =
        render::new_render_context(std::make_shared<text_engine::FontContext>(text_engine::load_system_fonts()));
    std::size_t layers = 0;
    bench::run_paired(
        state, "direct_sampling",
        [&] {
            for (int f = 0; f < kFrames; ++f) {
                auto frame = render::evaluate_frame(context, project, 1, f / 30.0);
                // A frame that fails adds nothing, so failures show up as a lower layers_per_frame
                // instead of stopping the run.
                layers += frame ? frame->layers.size() : 0;
                benchmark::DoNotOptimize(frame);
            }
        },
        [&] { benchmark::DoNotOptimize(sample_directly(project)); });
    state.counters["fps"] = benchmark::Counter(double(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
    state.counters["layers_per_frame"] = double(layers) / (double(state.iterations()) * kFrames);
}
BENCHMARK(BM_EvaluateComposition)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
