/*
 * Maps times to whole microseconds, so that nearly equal times share a key, and reduces lists of
 * times to sorted, distinct values.
 */
#include "render/time_key.hpp"

#include <algorithm>
#include <cmath>

#include "animation/total_order.hpp"
#include "platform/saturate.hpp"

namespace render {

std::int64_t round_i64(double x) { return platform::saturate_i64(std::round(x)); }

std::int64_t time_key(double t) { return round_i64(t * 1000000.0); }

void sort_unique_times(std::vector<double>& times) {
    // Sorting must come first, as std::unique drops only neighbouring equals.
    std::stable_sort(times.begin(), times.end(), animation::total_order_less);
    times.erase(std::unique(times.begin(), times.end(), [](double a, double b) { return a == b; }), times.end());
}

}  // namespace render
