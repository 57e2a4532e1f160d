#pragma once
// What the graph editor draws of a parameter: its value and speed over a time window,
// and the ease handles of its keys. Nothing here changes the parameter.

#include <cstddef>
#include <optional>
#include <vector>

#include "animation/animated.hpp"

namespace animation {

// One point of a value graph.
struct GraphSample {
    std::vector<double> values;  // the value at `time` in flat form
    double time = 0;
    // The signed rate for one-number values, the length of the velocity otherwise.
    double speed = 0;
    bool operator==(const GraphSample&) const = default;
};

// A point of a graph: seconds across, value (or speed) up.
struct GraphPoint {
    double time = 0;
    double value = 0;
    bool operator==(const GraphPoint&) const = default;
};

// The handles of one key of a track, from its resolved form.
struct KeyHandles {
    std::optional<GraphPoint> in_speed_handle;
    std::optional<GraphPoint> out_speed_handle;
    // Number and angle tracks only.
    std::optional<GraphPoint> in_value_handle;
    std::optional<GraphPoint> out_value_handle;
    std::vector<double> values;
    double time = 0;
    double in_speed = 0;
    double out_speed = 0;
    bool operator==(const KeyHandles&) const = default;
};

// n points at t_i = (i * (t1 - t0)) / (n - 1) + t0, in order of i (decreasing times when
// t1 < t0); none when t0 or t1 is not finite. Defined for n of 2 and more; n = 1 gives
// the one point at t0.
std::vector<GraphSample> param_graph(const Param& param, std::size_t n, double t0, double t1);

// One entry per key of the parameter's track, in key order; none for any other value.
std::vector<KeyHandles> param_graph_handles(const Param& param);

}  // namespace animation
