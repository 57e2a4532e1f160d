/*
 * Turns an animated parameter into data for a graph: evenly spaced samples of value and speed, and
 * the key points with their Bezier handles. param_graph visits the held type and, for each point,
 * samples the value and reduces the velocity from velocity_at to one speed. param_graph_handles
 * reads the resolved keys instead, so its times and speeds are those after resolution.
 */
#include "animation/value_graph.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "animation/animated_ops.hpp"
#include "animation/sampling.hpp"
#include "animation/value_kinds.hpp"
#include "separate_parts.hpp"

namespace animation {
namespace {

// The rate of change of every number of the value at t.
template <class T>
std::vector<double> velocity_at(const Animated<T>& value, double t) {
    if (const Track<T>* track = value.track()) return track_velocity(*track, t);
    if (const T* constant = value.constant()) return std::vector<double>(ValueKind<T>::parts(*constant), 0.0);
    // Neither a track nor a constant is held here, so the separate parts are dereferenced without
    // a check.
    return separate_velocity(*value.separate(), t);
}

// A single number keeps its sign, so a falling value has a negative speed. Several numbers give
// the length of the vector, never negative: 3 and 4 give 5.
double speed_of(const std::vector<double>& velocity) {
    if (velocity.empty()) return -0.0;
    if (velocity.size() == 1) return velocity[0];
    double sum = -0.0;
    for (double x : velocity) sum += x * x;
    return std::sqrt(sum);
}

KeyHandles handles_of_key(const Resolved& r, std::size_t i) {
    const std::size_t m = r.times.size();
    const double t = r.times[i];
    // The first key has no earlier neighbour and the last no later one; a zero distance then
    // avoids reading past the ends.
    const double dt_in = i > 0 ? t - r.times[i - 1] : 0.0;
    const double dt_out = i + 1 < m ? r.times[i + 1] - t : 0.0;
    // A hold on the previous key's outgoing side rules the whole segment, so this key gets no
    // incoming handle even if its own side is Bezier.
    const bool has_in = i > 0 && r.interp_in[i] == Interp::Bezier && r.interp_out[i - 1] != Interp::Hold;
    const bool has_out = i + 1 < m && r.interp_out[i] == Interp::Bezier;
    const double in_time = t - dt_in * r.influence_in[i];
    const double out_time = t + dt_out * r.influence_out[i];

    KeyHandles h;
    const auto numbers = r.parts[i];
    h.values.assign(numbers.begin(), numbers.end());
    h.time = t;
    h.in_speed = r.speed_in[i];
    h.out_speed = r.speed_out[i];
    const double first = numbers.empty() ? 0.0 : numbers[0];
    if (has_in) {
        h.in_speed_handle = GraphPoint{in_time, h.in_speed};
        // For a key at time 2 with value 10, speed 4, influence 0.5 and the previous key at 1, the
        // handle is at time 1.5 and value 10 - 4 * 0.5 * 1 = 8.
        if (r.one_dim) h.in_value_handle = GraphPoint{in_time, first - (h.in_speed * r.influence_in[i]) * dt_in};
    }
    if (has_out) {
        h.out_speed_handle = GraphPoint{out_time, h.out_speed};
        if (r.one_dim) h.out_value_handle = GraphPoint{out_time, (h.out_speed * r.influence_out[i]) * dt_out + first};
    }
    return h;
}

}  // namespace

std::vector<GraphSample> param_graph(const Param& param, std::size_t n, double t0, double t1) {
    if (!std::isfinite(t0) || !std::isfinite(t1)) return {};
    const double span = t1 - t0;
    // With n = 1 the divisor stays 1 and the one point lies at t0. With n = 5 from 1 to 3, point 2
    // lies at 2 * 2 / 4 + 1 = 2.
    const double d = n > 1 ? static_cast<double>(n - 1) : 1.0;
    std::vector<GraphSample> points(n);
    std::visit(
        [&](const auto& value) {
            for (std::size_t i = 0; i < n; ++i) {
                GraphSample& p = points[i];
                p.time = (static_cast<double>(i) * span) / d + t0;
                animated_sample(value, p.time, p.values);
                p.speed = speed_of(velocity_at(value, p.time));
            }
        },
        param);
    return points;
}

std::vector<KeyHandles> param_graph_handles(const Param& param) {
    return std::visit(
        [](const auto& value) {
            std::vector<KeyHandles> handles;
            // Constants and separate parts have no track of their own here, so they give an empty
            // list.
            if (const auto* track = value.track()) {
                const Resolved& r = track->resolved();
                handles.reserve(r.times.size());
                for (std::size_t i = 0; i < r.times.size(); ++i) handles.push_back(handles_of_key(r, i));
            }
            return handles;
        },
        param);
}

}  // namespace animation
