/*
 * Turns loose numbers from a Lottie file into the bounded values the model takes, and builds its
 * read errors. The functions share no state.
 */
#include "lottie/conversions.hpp"

#include <cmath>
#include <utility>

#include "json_access.hpp"
#include "model/limits.hpp"
#include "platform/saturate.hpp"

namespace lottie {

std::optional<double> json_finite_number(const Value& object, std::string_view key) {
    const Value* v = find(object, key);
    return v ? finite_number(*v) : std::nullopt;
}

model::Rate frame_rate_to_rate(double fps) {
    // The broadcast rates, matched loosely because files round them.
    struct Broadcast {
        double fps;
        model::Rate rate;
    };
    constexpr Broadcast kBroadcast[] = {
        {29.97002997002997, {30000, 1001}},
        {59.94005994005994, {60000, 1001}},
        {23.976023976023978, {24000, 1001}},
    };
    // Runs before the general cases: 29.97 lies within 0.01 of the first entry and gives
    // 30000/1001, where the last line would give 29970/1000.
    for (const Broadcast& b : kBroadcast)
        if (std::fabs(b.fps - fps) < 0.01) return b.rate;
    const double whole = std::round(fps);
    if (std::fabs(fps - whole) < 0.000001) return {platform::saturate_u32(whole), 1};
    // Other rates keep three decimals, so 12.5 gives 12500 over 1000.
    return {platform::saturate_u32(std::round(fps * 1000)), 1000};
}

double clamp_duration(double seconds, double lower) {
    // The lower bound is tested first, so it wins even if it exceeds the maximum.
    if (seconds < lower) return lower;
    if (seconds > model::kMaxCompDuration) return model::kMaxCompDuration;
    return seconds;
}

model::DocumentError lottie_read_error(std::string detail) {
    return model::DocumentError{model::DocumentError::Lottie{std::move(detail)}};
}

model::DocumentError lottie_error_no_height() { return lottie_read_error("no height"); }

model::DocumentError lottie_error_no_end_frame() { return lottie_read_error("no end frame"); }

}  // namespace lottie
