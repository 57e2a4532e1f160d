/*
 * Turns animated progress and reveal values into a bounded fraction and a character count.
 */
#include "model/scene/source_rules.hpp"

#include <algorithm>
#include <cmath>

#include "animation/kind_functions.hpp"
#include "platform/utf8.hpp"

namespace model::scene {

double transition_progress(const TransitionSource& source, double layer_time) {
    const double p = animation::animated_value_at_number(source.progress, layer_time);
    return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 0.0;
}

std::size_t revealed_count(std::string_view text, double reveal) {
    std::size_t n = 0;
    // Counts code points by their lead bytes, leaving out newlines: "ab\nc" has 3, so a reveal of
    // 0.5 rounds 1.5 up to 2.
    for (char c : text) n += c != '\n' && !platform::is_utf8_continuation(c);
    if (!std::isfinite(reveal)) return n;
    // At most n, so the conversion cannot overflow.
    return static_cast<std::size_t>(std::round(std::clamp(reveal, 0.0, 1.0) * static_cast<double>(n)));
}

}  // namespace model::scene
