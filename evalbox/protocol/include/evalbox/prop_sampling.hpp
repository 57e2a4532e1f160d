#pragma once
// A request's property as expressions see it: sampled at a time with its `start`,
// `dims` and `unit` applied, looped, its key times, and its soundness.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "animation/key.hpp"
#include "evalbox/records.hpp"

namespace evalbox {

// At most four numbers of a value.
struct Sample {
    std::array<double, 4> numbers{};
    std::size_t size = 0;
    std::span<const double> view() const { return {numbers.data(), size}; }
};

// The value at its own time t - start (a t that is not finite counts as 0); of its
// numbers the first `dims` are kept (0 as 1, above 4 as 4), each times `unit`, and a
// product that is not finite becomes 0.
Sample sample_prop_input(const PropInput& prop, double t);

// As `sample_prop_input`, a keyed track sampled with `loop` after its last key (`out`)
// or before its first, and no loop on the other side; other values without any loop.
Sample sample_prop_looped(const PropInput& prop, bool out, animation::Loop loop, double t);

// As `sample_prop_input`, each number moved by the noise of `wiggle` at t.
Sample sample_prop_wiggled(const PropInput& prop, const animation::Wiggle& wiggle, double t);

// The key times of the animation in ascending order, each once, plus `start`.
void prop_key_times(const PropInput& prop, std::vector<double>& out);

// A constant in range, separate parts that are plain and as many as the kind has
// numbers; tracks pass (they were checked when built).
bool check_prop_value(const PropValue& value);

}  // namespace evalbox
