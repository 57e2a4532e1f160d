/*
 * Answers questions about a parameter of any kind by visiting it and handing the animated value it
 * holds to the matching animated function, which does the work.
 */
#include <variant>

#include "animation/animated_ops.hpp"

namespace animation {

std::vector<double> param_sample(const Param& param, double t) {
    std::vector<double> out;
    std::visit([&](const auto& value) { animated_sample(value, t, out); }, param);
    return out;
}

std::vector<double> param_key_times(const Param& param) {
    return std::visit([](const auto& value) { return animated_key_times(value); }, param);
}

bool param_has_keys(const Param& param) {
    return std::visit([](const auto& value) { return animated_has_keys(value); }, param);
}

}  // namespace animation
