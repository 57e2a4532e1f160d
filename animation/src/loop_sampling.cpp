/*
 * Samples a resolved track at a time ruled by a loop over the stretch between keys a and b.
 * sample_loop splits the distance from the first key into whole spans and a phase, and the mode
 * decides how these become a time inside the stretch or a correction of the sample.
 */
#include <algorithm>
#include <cmath>

#include "animation/sampling.hpp"

namespace animation {
namespace {

// Offset: each repetition starts where the previous one ended.
void add_offset(const Resolved& r, std::size_t a, std::size_t b, double spans, std::vector<double>& out) {
    const auto first = r.parts[a], last = r.parts[b];
    // If the number of parts differs, the sample stays without an offset.
    if (out.empty() || first.size() != out.size() || last.size() != out.size()) return;
    for (std::size_t k = 0; k < out.size(); ++k) out[k] += spans * (last[k] - first[k]);
}

// Continue: on in a straight line with the slope of the last h seconds inside the keys.
void continue_edge(const Resolved& r, std::size_t a, std::size_t b, double span, bool at_end, double t,
                   std::vector<double>& out) {
    const double te = r.times[at_end ? b : a];
    // At most a quarter of the span, so the neighbour stays inside the stretch: a span of 0.002
    // gives 0.0005.
    const double h = std::min(span * 0.25, 0.001);
    thread_local std::vector<double> neighbour;  // kept, so that a thread allocates it once
    sample_resolved(r, at_end ? te - h : te + h, neighbour);
    sample_resolved(r, te, out);
    if (out.empty() || neighbour.size() != out.size()) return;
    // At the start the neighbour lies after the edge, so the sign turns the difference back into a
    // slope over increasing time.
    const double g = at_end ? 1 : -1;
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = out[k] + (out[k] - neighbour[k]) / (h * g) * (t - te);
}

}  // namespace

void sample_loop(const Resolved& r, std::size_t a, std::size_t b, LoopMode mode, bool at_end, double t,
                 std::vector<double>& out) {
    const double ta = r.times[a], tb = r.times[b], span = tb - ta;
    // Guards the division below; a span that is zero or not a number is sampled plainly.
    if (!(span > 0)) return sample_resolved(r, t, out);
    // Floor also works before the first key. With keys at 1 and 3, t = 8 gives 3 spans and phase
    // 1; t = 0 gives -1 span and phase 1.
    const double spans = std::floor((t - ta) / span);
    const double phase = (t - ta) - span * spans;
    switch (mode) {
        case LoopMode::Cycle: return sample_resolved(r, ta + phase, out);
        case LoopMode::PingPong: {
            // fmod keeps the sign, so an odd span before the start gives -1; fabs lets both signs
            // count as backwards.
            const bool backwards = std::fabs(std::fmod(spans, 2.0)) == 1.0;
            return sample_resolved(r, backwards ? tb - phase : ta + phase, out);
        }
        case LoopMode::Offset: sample_resolved(r, ta + phase, out); return add_offset(r, a, b, spans, out);
        case LoopMode::Continue: return continue_edge(r, a, b, span, at_end, t, out);
    }
    sample_resolved(r, t, out);
}

}  // namespace animation
