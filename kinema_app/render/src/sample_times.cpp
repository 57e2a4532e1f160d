/*
 * Works out at which times a layer is sampled and which weighted echoes it gets. It starts from
 * the given times, the shutter or a single time, then applies enabled time effects in list order,
 * each changing the same SampleTimes.
 */
#include "render/sample_times.hpp"

#include <algorithm>
#include <cmath>

#include "animation/kind_functions.hpp"
#include "render/time_key.hpp"
#include "render/timing.hpp"

namespace render {

namespace {

constexpr double kLeastEchoWeight = 0.00392156862745098;  // 1/255

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

void apply_echo(const model::effects::Echo& echo, double lt, SampleTimes& st) {
    const double count = animation::animated_value_at_number(echo.count, lt);
    const auto n = std::isfinite(count) ? std::clamp<std::int64_t>(round_i64(count), 0, 16) : 0;
    const double u = std::clamp(finite_or(animation::animated_value_at_number(echo.time, lt), 0.0), -10.0, 10.0);
    const double d = std::clamp(finite_or(animation::animated_value_at_number(echo.decay, lt), 0.0), 0.0, 1.0);
    // A zero offset leaves earlier echoes in place; any other replaces them.
    if (u == 0) return;
    st.echoes.clear();
    double weight = 1;
    for (std::int64_t j = 1; j <= n; ++j) {
        weight *= d;
        // With decay 0.5 the eighth weight, 1/256, is below the limit, so at most seven echoes
        // remain. Offsets count from times[0], so an earlier posterize shifts them and a later one
        // does not.
        if (weight >= kLeastEchoWeight) st.echoes.emplace_back(st.times[0] + double(j) * u, weight);
    }
}

void apply_posterize(const model::effects::PosterizeTime& effect, double lt, double start, SampleTimes& st) {
    double m = animation::animated_value_at_number(effect.rate, lt);
    if (!(std::isfinite(m) && m >= 0.1)) return;
    m = std::min(m, 240.0);
    // Rate 10, local time 0.37 and start 2 give 2.3. The small addend keeps a product rounded just
    // below a whole step from falling back one.
    st.times = {std::floor(lt * m + 1e-9) / m + start};
}

}  // namespace

SampleTimes layer_sample_times(std::span<const double> times, const model::Composition& comp,
                               const model::Layer& layer) {
    // times must not be empty.
    const double t0 = times.front();
    SampleTimes st;
    if (times.size() >= 2) {
        st.times.assign(times.begin(), times.end());
    } else if (layer.dizore_blur) {
        st.times = model::shutter_times(comp.dizore_blur, frames_per_second(comp.rate), t0);
    } else {
        st.times = {t0};
    }
    if (!layer.effects_on) return st;
    const double lt = t0 - layer.start;
    for (const auto& node : layer.effects) {
        if (!node.enabled) continue;
        if (const auto* echo = std::get_if<model::effects::Echo>(&node.effect)) {
            apply_echo(*echo, lt, st);
        } else if (const auto* poster = std::get_if<model::effects::PosterizeTime>(&node.effect)) {
            apply_posterize(*poster, lt, layer.start, st);
        }
    }
    return st;
}

}  // namespace render
