/*
 * Samples a property into a scratch vector kept per thread, then copies at most four scaled
 * numbers out of it. Both sampling functions take the same path: local_time shifts the asked time,
 * the visitor fills the scratch vector, and keep builds the result. That copy has to be made
 * before the next sample on the same thread, which reuses the vector.
 */
#include "prop_sampling.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/sampling.hpp"

namespace expressions {
namespace {

std::vector<double>& scratch() {
    static thread_local std::vector<double> numbers;
    return numbers;
}

// With a start of 2, time 5 becomes 3 and NaN becomes -2.
double local_time(const PropInput& prop, double t) { return (std::isfinite(t) ? t : 0) - prop.start; }

SeenNumbers keep(const PropInput& prop, const std::vector<double>& numbers) {
    const std::size_t wanted = prop.dims == 0 ? 1 : std::min<std::uint64_t>(prop.dims, 4);
    SeenNumbers seen;
    // A short sample shortens the result: dims 3 with two sampled numbers gives size 2, the unused
    // places staying 0.
    seen.size = std::min(wanted, numbers.size());
    for (std::size_t i = 0; i < seen.size; ++i) {
        const double x = numbers[i] * prop.unit;
        seen.numbers[i] = std::isfinite(x) ? x : 0;
    }
    return seen;
}

}  // namespace

SeenNumbers sample_seen(const PropInput& prop, double t) {
    auto& numbers = scratch();
    std::visit([&](const auto& a) { animation::animated_sample(a, local_time(prop, t), numbers); }, prop.value);
    return keep(prop, numbers);
}

SeenNumbers sample_seen_looped(const PropInput& prop, bool out, animation::Loop loop, double t) {
    auto& numbers = scratch();
    std::visit(
        [&](const auto& a) {
            const auto* track = a.track();
            if (!track) {
                animation::animated_sample(a, local_time(prop, t), numbers);
                return;
            }
            const std::optional<animation::Loop> given(loop), none;
            // With out true the pair passed is (none, given), otherwise (given, none).
            animation::track_sample_looped(*track, out ? none : given, out ? given : none, local_time(prop, t),
                                           numbers);
        },
        prop.value);
    return keep(prop, numbers);
}

SimpleValue seen_value(const SeenNumbers& seen) {
    if (seen.size <= 1) return SimpleValue::number(seen.size == 1 ? seen.numbers[0] : 0);
    return SimpleValue::vector(std::span<const double>(seen.numbers.data(), seen.size));
}

}  // namespace expressions
