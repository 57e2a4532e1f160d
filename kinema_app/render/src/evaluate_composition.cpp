/*
 * Evaluates one composition at a list of sample times into a flat list of layers with baked
 * values. The first time, t0, is the frame's own; the camera choice, the lights and the world
 * position behind the depth order are taken at it. Expressions are prepared first, then the layers
 * that take part go through evaluate_layer, with echo copies ahead of the layer's own picture, and
 * runs of 3D entries are depth sorted before flattening. Precomp layers lead back here with a
 * greater depth, and one layer's error ends the whole evaluation.
 */
#include "render/evaluate.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "animation/kind_functions.hpp"
#include "animation/total_order.hpp"
#include "render/expression_jobs.hpp"
#include "render/sample_times.hpp"
#include "render/time_key.hpp"
#include "render/timing.hpp"
#include "render/world_matrix.hpp"

namespace render {

namespace {

using model::ContentKind;

// One layer's output with its echo copies, so that the depth sort moves them as a unit; depth
// counts only when three_d is set.
struct StackEntry {
    bool three_d = false;
    double depth = 0;
    std::vector<EvaluatedLayer> layers;
};

bool renders(const model::Layer& layer) {
    const ContentKind k = model::content_kind(layer.content);
    return k != ContentKind::Audio && k != ContentKind::Null && k != ContentKind::Camera && k != ContentKind::Light;
}

// Every run of consecutive 3D entries sorted by depth, largest first (stable).
void order_by_depth(std::vector<StackEntry>& entries) {
    for (auto run = entries.begin(); run != entries.end();) {
        if (!run->three_d) {
            ++run;
            continue;
        }
        auto end = std::find_if(run, entries.end(), [](const StackEntry& e) { return !e.three_d; });
        std::stable_sort(run, end, [](const StackEntry& a, const StackEntry& b) {
            // Swapping the arguments puts the larger depth first. A plain < would not give
            // stable_sort a valid order once a depth is NaN.
            return animation::total_order_less(b.depth, a.depth);
        });
        run = end;
    }
}

// The camera views of one evaluation, made once per time key.
class CameraViews {
public:
    CameraViews(CompEvalScope& scope, std::optional<std::size_t> camera) : scope_(scope), camera_(camera) {}

    const CameraView& at(double t) {
        // Times that share a key get the view made for the first of them. Later insertions into an
        // unordered_map leave references to its elements valid.
        const auto [it, made] = views_.try_emplace(time_key(t));
        if (made) it->second = camera_view_at(scope_, camera_, t);
        return it->second;
    }

    std::vector<CameraView> at(std::span<const double> times) {
        std::vector<CameraView> out;
        out.reserve(times.size());
        for (double t : times) out.push_back(at(t));
        return out;
    }

private:
    CompEvalScope& scope_;
    std::optional<std::size_t> camera_;
    std::unordered_map<std::int64_t, CameraView> views_;
};

void shift_start(std::vector<EvaluatedLayer>& layers, double by) {
    for (auto& l : layers) l.start += by;
}

// Evaluates the layer anew at the single time of each echo, from the last echo down to the first,
// so higher indices come earlier in the list. The lights stay those of t0.
tl::expected<std::vector<EvaluatedLayer>, model::RenderError> echo_copies(EvaluationEnv& env, CompEvalScope& scope,
                                                                          std::size_t position, CameraViews& cameras,
                                                                          std::span<const SceneLight> lights,
                                                                          const SampleTimes& st, double t0, int depth) {
    const model::Layer& doc = scope.layer(position);
    std::vector<EvaluatedLayer> out;
    for (std::size_t k = st.echoes.size(); k-- > 0;) {
        const auto [te, weight] = st.echoes[k];
        const double times[] = {te};
        const CameraView view = cameras.at(te);
        auto produced = evaluate_layer(env, scope, position, times, std::span(&view, 1), lights, true, depth);
        if (!produced) return tl::unexpected(produced.error());
        // The copy must show its state at te although the frame is drawn at t0. With start 2, te
        // 4.5 and t0 5 the start becomes 2.5, so 5 - 2.5 gives the same layer time as 4.5 - 2.
        if (te != t0) shift_start(*produced, t0 - te);

        std::vector<std::pair<std::uint64_t, std::uint64_t>> renamed;
        for (auto& l : *produced) {
            const std::uint64_t fresh = echo_copy_id(l.id.value, k);
            renamed.emplace_back(l.id.value, fresh);
            l.id.value = fresh;
        }
        // Needs its own pass, since a parent may stand later in the list than its child. Parents
        // outside this copy keep their id.
        for (auto& l : *produced) {
            if (!l.parent) continue;
            const auto it =
                std::find_if(renamed.begin(), renamed.end(), [&](const auto& r) { return r.first == l.parent->value; });
            if (it != renamed.end()) l.parent->value = it->second;
        }
        for (auto& l : *produced) {
            if (!l.visible) continue;
            const double at = animation::animated_value_at_number(l.transform.opacity, te - doc.start);
            l.transform.opacity = at * weight;
        }
        for (auto& l : *produced) out.push_back(std::move(l));
    }
    return out;
}

}  // namespace

// Deterministic, so echo k of a layer keeps its id from frame to frame. The two top bits are set
// at the end, which keeps copies apart from ids below 0xC000000000000000; id 0 with k 0 mixes to 0
// and returns exactly that value.
std::uint64_t echo_copy_id(std::uint64_t id, std::uint64_t k) {
    std::uint64_t x = (id * 0x9E3779B97F4A7C15ull) ^ (k * 0xBF58476D1CE4E5B9ull);
    x ^= x >> 31;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 29;
    return x | 0xC000000000000000ull;
}

tl::expected<EvaluatedFrame, model::RenderError> evaluate_composition(EvaluationEnv& env,
                                                                      const model::Composition& comp,
                                                                      std::span<const double> times, int depth) {
    // Stops a composition that contains itself. A depth equal to kMaxNesting is still evaluated.
    // The times must not be empty, since front() is read next.
    if (depth > kMaxNesting) return tl::unexpected(model::RenderError{model::RenderError::NestedTooDeeply{}});
    const double t0 = times.front();

    EvaluatedFrame frame;
    frame.width = comp.width;
    frame.height = comp.height;
    const double fps = frames_per_second(comp.rate);
    frame.frame_rate = fps > 0 && std::isfinite(fps) ? fps : 30.0;
    frame.duration = std::isfinite(comp.duration) ? comp.duration : 0.0;
    frame.background = comp.background;
    frame.dizore_blur = comp.dizore_blur;

    CompEvalScope scope(comp, env.expressions, env.document);
    // Fills scope.jobs, so it has to run before the camera, light and layer reads that take the
    // same scope.
    prepare_expressions(scope, times);
    CameraViews cameras(scope, choose_camera(comp, t0));
    const std::vector<SceneLight> lights = scene_lights(scope, t0);

    std::unordered_set<std::uint64_t> matte_sources;
    for (const auto& l : comp.layers) {
        if (l.matte) matte_sources.insert(l.matte->layer);
    }
    const bool soloed =
        std::any_of(comp.layers.begin(), comp.layers.end(), [](const model::Layer& l) { return l.solo && renders(l); });

    std::vector<StackEntry> entries;
    entries.reserve(comp.layers.size());
    for (std::size_t p = 0; p < comp.layers.size(); ++p) {
        const model::Layer& layer = comp.layers[p];
        if (!renders(layer)) continue;
        // A matte source is evaluated even when it is hidden, not soloed or outside its time
        // range, because another layer refers to it; it is then passed on as not visible.
        const bool matte = matte_sources.count(layer.id) != 0;
        if (!matte && (!layer.visible || (soloed && !layer.solo))) continue;

        const SampleTimes st = layer_sample_times(times, comp, layer);
        if (!matte) {
            const bool any = takes_part_at(layer, t0) || std::any_of(st.times.begin(), st.times.end(),
                                                                     [&](double t) { return takes_part_at(layer, t); });
            if (!any) continue;
        }
        const std::vector<CameraView> views = cameras.at(st.times);
        auto produced = evaluate_layer(env, scope, p, st.times, views, lights, !matte, depth);
        if (!produced) return tl::unexpected(produced.error());
        // A layer sampled at one time other than t0 is shifted like an echo, so that drawing at t0
        // shows that sample.
        if (st.times.size() == 1 && st.times[0] != t0) shift_start(*produced, t0 - st.times[0]);

        StackEntry entry;
        entry.layers.reserve(produced->size());
        if (!matte && !st.echoes.empty()) {
            auto echoes = echo_copies(env, scope, p, cameras, lights, st, t0, depth);
            if (!echoes) return tl::unexpected(echoes.error());
            entry.layers = std::move(*echoes);
        }
        for (auto& l : *produced) entry.layers.push_back(std::move(l));
        if (layer.three_d) {
            // Depth is the third camera coordinate of the layer's world origin, with points as row
            // vectors. An unrotated, unscaled view whose at(3, 2) is 1000 puts an origin at z =
            // 200 at depth 1200.
            const Mat4 world = layer_world_matrix(scope, p, t0);
            const Mat4& v = views.front().view;
            const Vec3 o = translation_of(world);
            entry.three_d = true;
            entry.depth = o.x * v.at(0, 2) + o.y * v.at(1, 2) + o.z * v.at(2, 2) + v.at(3, 2);
        }
        entries.push_back(std::move(entry));
    }
    order_by_depth(entries);
    std::size_t total = 0;
    for (const auto& e : entries) total += e.layers.size();
    frame.layers.reserve(total);
    for (auto& e : entries) {
        for (auto& l : e.layers) frame.layers.push_back(std::move(l));
    }
    return frame;
}

}  // namespace render
