/*
 * Turns the loose arguments of loop and wiggle calls into bounded animation settings. Numbers are
 * made finite before they are clamped, because `std::clamp` lets a NaN through and converting that
 * to an integer is undefined.
 */
#include "evalbox/expression_settings.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace evalbox {
namespace {

double finite_or_zero(double x) { return std::isfinite(x) ? x : 0; }

}  // namespace

std::optional<animation::LoopMode> loop_mode_of(std::string_view type) {
    constexpr std::pair<std::string_view, animation::LoopMode> kModes[] = {
        {"cycle", animation::LoopMode::Cycle},        {"pingpong", animation::LoopMode::PingPong},
        {"ping-pong", animation::LoopMode::PingPong}, {"offset", animation::LoopMode::Offset},
        {"continue", animation::LoopMode::Continue},
    };
    for (const auto& [name, mode] : kModes) {
        // Equal lengths keep `name[k]` in range below and rule out a mere prefix such as "cyc".
        if (name.size() != type.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < type.size() && same; ++k) {
            char c = type[k];
            // Only A to Z are folded, whatever the locale, so the names in the table must stay
            // lower case.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = c == name[k];
        }
        if (same) return mode;
    }
    return std::nullopt;
}

animation::Loop loop_setting(animation::LoopMode mode, double keys) {
    // A count of 2.9 gives 2, and -3 gives 0.
    return {mode, static_cast<std::uint32_t>(std::trunc(std::clamp(finite_or_zero(keys), 0.0, 1000000.0)))};
}

animation::Wiggle wiggle_setting(double frequency, double amount, double octaves, double falloff, std::uint32_t seed) {
    return {std::clamp(finite_or_zero(frequency), -1000.0, 1000.0), std::clamp(finite_or_zero(amount), -1e9, 1e9),
            static_cast<std::uint32_t>(std::clamp(finite_or_zero(std::round(octaves)), 1.0, 10.0)),
            std::clamp(finite_or_zero(falloff), 0.0, 1.0), seed};
}

}  // namespace evalbox
