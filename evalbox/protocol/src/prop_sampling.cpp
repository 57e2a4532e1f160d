/*
 * Samples a property in two steps: the animation library fills a scratch buffer at the property's
 * own time, then `keep` copies the wanted numbers out, scaled and made finite. The looped form
 * differs only in the first step, and the wiggled form adds noise to the finished sample.
 */
#include "evalbox/prop_sampling.hpp"

#include <algorithm>
#include <cmath>

#include "animation/animated_ops.hpp"
#include "animation/sampling.hpp"
#include "animation/validation.hpp"

namespace evalbox {
namespace {

// The numbers an expression sees of a sampled value.
Sample keep(const PropInput& prop, const std::vector<double>& numbers) {
    // The minimum is taken in 64 bits, before narrowing: `dims` 0 gives 1, 3 gives 3 and 7 gives
    // 4.
    const std::size_t wanted = prop.dims == 0 ? 1 : std::min<std::uint64_t>(prop.dims, 4);
    Sample s;
    // A value with fewer numbers than asked for gives a shorter sample, without padding.
    s.size = std::min(wanted, numbers.size());
    for (std::size_t i = 0; i < s.size; ++i) {
        const double x = numbers[i] * prop.unit;
        s.numbers[i] = std::isfinite(x) ? x : 0;
    }
    return s;
}

double own_time(const PropInput& prop, double t) { return (std::isfinite(t) ? t : 0) - prop.start; }

// One buffer per thread, reused to spare an allocation per sample. The next sampling on the thread
// overwrites it, so results must be copied out first.
std::vector<double>& scratch() {
    static thread_local std::vector<double> numbers;
    return numbers;
}

}  // namespace

Sample sample_prop_input(const PropInput& prop, double t) {
    auto& numbers = scratch();
    std::visit([&](const auto& a) { animation::animated_sample(a, own_time(prop, t), numbers); }, prop.value);
    return keep(prop, numbers);
}

Sample sample_prop_looped(const PropInput& prop, bool out, animation::Loop loop, double t) {
    auto& numbers = scratch();
    std::visit(
        [&](const auto& a) {
            const auto* track = a.track();
            if (!track) {
                animation::animated_sample(a, own_time(prop, t), numbers);
                return;
            }
            const std::optional<animation::Loop> given(loop), none;
            animation::track_sample_looped(*track, out ? none : given, out ? given : none, own_time(prop, t), numbers);
        },
        prop.value);
    return keep(prop, numbers);
}

Sample sample_prop_wiggled(const PropInput& prop, const animation::Wiggle& wiggle, double t) {
    Sample s = sample_prop_input(prop, t);
    // The noise is taken at `t` itself, without `start`, and added after `unit`, so its amount is
    // in the units the expression sees.
    for (std::size_t p = 0; p < s.size; ++p) s.numbers[p] += animation::wiggle_noise(wiggle, t, p);
    return s;
}

void prop_key_times(const PropInput& prop, std::vector<double>& out) {
    std::visit([&](const auto& a) { out = animation::animated_key_times(a); }, prop.value);
    // `unique` drops only neighbours and so relies on ascending times: keys 1, 1, 2 with `start` 3
    // give 4, 5.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    for (double& time : out) time += prop.start;
}

bool check_prop_value(const PropValue& value) {
    return std::visit([](const auto& a) { return animation::check_animated(a).passed(); }, value);
}

}  // namespace evalbox
