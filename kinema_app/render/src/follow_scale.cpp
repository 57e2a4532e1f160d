/*
 * Fits a composition to the size a follow works at, and turns a span of seconds into frame
 * numbers. The two functions share no state.
 */
#include "follow_scale.hpp"

#include <algorithm>
#include <cmath>

#include "platform/saturate.hpp"

namespace render {

namespace {

constexpr double kMostWidth = 960;
// About nine hours at 30 frames a second.
constexpr std::uint64_t kMostFurtherFrames = 1'000'000;

std::uint32_t scaled_side(std::uint32_t side, double factor) {
    return std::max<std::uint32_t>(1, platform::saturate_u32(std::round(double(side) * factor)));
}

}  // namespace

FollowScale follow_scale(std::uint32_t width, std::uint32_t height, double square) {
    FollowScale s;
    // The width alone sets the factor: 1920 × 1080 gives 0.5 and a 960 × 540 working frame, while
    // a composition 960 wide or less keeps its size.
    s.factor = std::min(kMostWidth / double(std::max<std::uint32_t>(width, 1)), 1.0);
    s.width = scaled_side(width, s.factor);
    s.height = scaled_side(height, s.factor);
    const double side = square * s.factor;  // fmax and fmin below pass over NaN
    s.radius = std::clamp<std::int64_t>(platform::saturate_i64(std::round(side / 2)), 3, 64);
    s.search = platform::saturate_i64(std::fmin(std::fmax(side, 16.0), 256.0));
    return s;
}

FollowFrames follow_frames(double start, double end, const model::Rate& rate) {
    FollowFrames f;
    f.fps = rate.den == 0 ? 1.0 : std::max(double(rate.num) / double(rate.den), 1.0);
    f.first = std::isfinite(start) ? std::max<std::int64_t>(0, platform::saturate_i64(std::round(start * f.fps))) : 0;
    // Computed in doubles so that the step back cannot overflow.
    const std::int64_t last = std::max(f.first, platform::saturate_i64(std::ceil(end * f.fps - 1e-6) - 1));
    // `last` is never below `first`, so the unsigned difference cannot wrap. From 1 s to 2 s at 30
    // fps, `first` is 30 and `last` is ceil(60 - 1e-6) - 1 = 59, so 29 frames follow.
    f.further = std::min(std::uint64_t(last) - std::uint64_t(f.first), kMostFurtherFrames);
    return f;
}

}  // namespace render
