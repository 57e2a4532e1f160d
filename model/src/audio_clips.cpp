/*
 * Flattens a composition and the compositions nested in it into one list of audio clips timed on
 * the top timeline. The walk goes depth first in layer order, and each level hands down a time
 * mapping and an audible window that can only shrink. Hidden layers and layers outside the window
 * add nothing.
 */
#include <cmath>

#include "animation/kind_functions.hpp"
#include "model/walks.hpp"

namespace model {

namespace {

// Also ends the walk when compositions contain each other in a loop.
constexpr std::size_t kMaxDepth = 16;
constexpr std::size_t kClipCheck = 10000;

// A bound that is not a number is ignored.
double raised_to(double x, double bound) { return std::isnan(bound) || !(x < bound) ? x : bound; }
double lowered_to(double x, double bound) { return std::isnan(bound) || !(x > bound) ? x : bound; }

// A composition walked with offset t0 and scale k sees, at top time u, its own time
// (u − t0)·k; it is heard only inside the window [lo, hi] of top time.
struct Walk {
    double t0 = 0;
    double k = 1;
    double lo = -INFINITY;
    double hi = INFINITY;
    std::size_t depth = 0;
};

void walk_comp(const Project& project, std::uint64_t id, const Walk& w, std::vector<AudioClip>& out) {
    if (w.depth > kMaxDepth || out.size() > kClipCheck) return;
    const Composition* comp = nullptr;
    for (const Composition& c : project.comps) {
        if (c.id == id) {
            comp = &c;
            break;
        }
    }
    if (!comp) return;
    for (const Layer& layer : comp->layers) {
        if (!layer.visible) continue;
        // The stretch is a divisor below, so a value that is near zero or not finite counts as 1.
        const double s = std::isfinite(layer.stretch) && std::fabs(layer.stretch) > 1e-6 ? layer.stretch : 1;
        // Inverts the walk's mapping: a layer time t is heard at top time t / k + t0. With a
        // negative k time runs backwards, so the out point comes first and the two ends swap.
        const double a = layer.in_point / w.k + w.t0;
        const double b = layer.out_point / w.k + w.t0;
        const double start = raised_to(w.k < 0 ? b : a, w.lo);
        const double end = lowered_to(w.k < 0 ? a : b, w.hi);
        // Written as a negated test so that a NaN end drops the layer as well.
        if (!(end > start)) continue;
        if (const auto* audio = std::get_if<content::Audio>(&layer.content)) {
            const double sign = layer.reversed ? -1 : 1;
            // The last three values are the source time at the clip's start, the signed speed and
            // the top time of the layer's start. At top level, a layer with start 2, stretch 2 and
            // in point 4 begins at source time (4 - 2) / 2 = 1 and runs at speed 0.5.
            out.push_back({audio->level, audio->asset, start, end, sign * (((start - w.t0) * w.k - layer.start) / s),
                           sign * (w.k / s), layer.start / w.k + w.t0});
        } else if (const auto* precomp = std::get_if<content::Precomp>(&layer.content)) {
            Walk inner{.lo = start, .hi = end, .depth = w.depth + 1};
            if (layer.time_remap) {
                const double r =
                    animation::animated_value_at_number(layer.time_remap->value, layer.in_point - layer.start);
                inner.t0 = layer.in_point / w.k + w.t0 - r;
                inner.k = w.k;
            } else {
                // With k 1 and t0 0, start 3 and stretch 2 give t0 3 and k 0.5, so top time 5 is
                // inner time 1.
                inner.t0 = layer.start / w.k + w.t0;
                inner.k = w.k / s;
            }
            walk_comp(project, precomp->comp, inner, out);
        }
    }
}

}  // namespace

std::vector<AudioClip> collect_audio_clips(const Project& project, std::uint64_t comp) {
    std::vector<AudioClip> clips;
    walk_comp(project, comp, Walk{}, clips);
    return clips;
}

}  // namespace model
