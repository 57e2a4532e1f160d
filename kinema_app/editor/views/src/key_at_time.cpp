/*
 * Tells whether a property has a key near a time by searching its key times; an empty list gives
 * false.
 */
#include "key_at_time.hpp"

#include <algorithm>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key_time.hpp"

namespace editor::views {

bool has_key_at(const animation::Param& param, double t) {
    const std::vector<double> times = animation::param_key_times(param);
    return std::any_of(times.begin(), times.end(), [t](double key) { return animation::near_time(key, t); });
}

}  // namespace editor::views
