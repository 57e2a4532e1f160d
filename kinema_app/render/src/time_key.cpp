#include "render/time_key.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/saturate.hpp"

namespace render {

namespace {

// The total order of IEEE-754 doubles as a signed integer order.
std::int64_t total_order_key(double x) {
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits < 0 ? bits ^ INT64_MAX : bits;
}

}  // namespace

std::int64_t round_i64(double x) { return platform::saturate_i64(std::round(x)); }

std::int64_t time_key(double t) { return round_i64(t * 1000000.0); }

void sort_unique_times(std::vector<double>& times) {
    std::stable_sort(times.begin(), times.end(),
                     [](double a, double b) { return total_order_key(a) < total_order_key(b); });
    times.erase(std::unique(times.begin(), times.end(), [](double a, double b) { return a == b; }), times.end());
}

}  // namespace render
