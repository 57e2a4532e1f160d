#pragma once
// The property values an expression sees, sampled as the helper samples them: at the
// asked time (0 when it is not finite) minus the property's start, the first `dims`
// numbers (0 as 1, above 4 as 4) each times the unit, a product that is not finite as 0.

#include <array>
#include <cstddef>

#include "animation/key.hpp"
#include "expressions/job.hpp"
#include "simple_value.hpp"

namespace expressions {

struct SeenNumbers {
    std::array<double, 4> numbers{};
    std::size_t size = 0;
};

SeenNumbers sample_seen(const PropInput& prop, double t);

// With a loop forced on one side of a keyed value, its other loop dropped; values
// without keys are sampled as they are.
SeenNumbers sample_seen_looped(const PropInput& prop, bool out, animation::Loop loop, double t);

// One number as a Number, none as the Number 0, several as a Vector.
SimpleValue seen_value(const SeenNumbers& seen);

}  // namespace expressions
