/*
 * Draws a bright ring on a dark square picture at each of a row of centres, has the tracker follow
 * it from one picture to the next, and compares where the track ended with a fixed point. The
 * first centre's picture starts the track and each later one is a single step, so the order of the
 * list is the motion.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/number_text.hpp"
#include "render/point_tracker.hpp"
#include "startup/selftest/checks.hpp"
#include "startup/selftest/following_a_point_check.hpp"

namespace startup::selftest {

namespace {

constexpr std::int64_t kFrameSide = 64;
constexpr float kDark = 0.1f;
constexpr float kBright = 0.9f;
constexpr double kRingRadius = 4;
constexpr double kRingHalfWidth = 1.5;
constexpr double kStartX = 20, kStartY = 20;
constexpr std::int64_t kPatchRadius = 8;
constexpr std::int64_t kSearchRadius = 10;
// Equal to the last entry of kCheckCentres; a change to the path's end must be made in both.
constexpr MarkCentre kExpectedEnd{28, 24};

const MarkCentre kCheckCentres[] = {{20, 20}, {24, 22}, {28, 24}};

render::GrayPicture mark_frame(const MarkCentre& centre) {
    render::GrayPicture frame{std::vector<float>(std::size_t(kFrameSide * kFrameSide), kDark), kFrameSide, kFrameSide};
    for (std::int64_t y = 0; y < kFrameSide; ++y) {
        for (std::int64_t x = 0; x < kFrameSide; ++x) {
            // Distances are taken from the middle of a pixel, hence the half. For a centre of (20,
            // 20), pixel (23, 19) is about 3.54 away, within 1.5 of the radius, and turns bright;
            // pixel (20, 20) is about 0.71 away and stays dark.
            const double from_centre = std::hypot(double(x) + 0.5 - centre.x, double(y) + 0.5 - centre.y);
            if (std::abs(from_centre - kRingRadius) < kRingHalfWidth) {
                frame.samples[std::size_t(y * kFrameSide + x)] = kBright;
            }
        }
    }
    return frame;
}

// A coordinate to a thousandth of a pixel, with at least one fractional digit ("20.0"):
// the sub-pixel fit's rounding noise would hide the position in its digits.
std::string coordinate_text(double v) {
    return std::string(platform::json_number_text(std::round(v * 1000) / 1000).view());
}

std::string point_text(double x, double y) { return "(" + coordinate_text(x) + ", " + coordinate_text(y) + ")"; }

}  // namespace

std::span<const MarkCentre> following_check_centres() { return kCheckCentres; }

// The start and the expected end are constants, not read from `centres`, so a list that begins or
// stops elsewhere is judged against the same two points.
CheckResult follow_mark(std::span<const MarkCentre> centres) {
    if (centres.empty()) return tl::unexpected(std::string("Flat"));
    auto track = render::start_track(mark_frame(centres.front()), kStartX, kStartY, kPatchRadius, kSearchRadius);
    if (!track) return tl::unexpected(std::string("Flat"));
    for (const MarkCentre& centre : centres.subspan(1)) {
        const render::TrackStep step = render::track_point(*track, mark_frame(centre));
        if (const auto* lost = std::get_if<render::Lost>(&step)) {
            return tl::unexpected("At(" + std::to_string(lost->frame) + ")");
        }
    }
    // The bound is strict: an end at (28.6, 24.6) is about 0.85 away and passes, one at (29, 24)
    // is exactly 1 away and fails.
    if (!(std::hypot(track->x - kExpectedEnd.x, track->y - kExpectedEnd.y) < 1)) {  // NaN is not near
        return tl::unexpected("the mark was followed to " + point_text(track->x, track->y));
    }
    return {};
}

CheckResult check_following_a_point() { return follow_mark(kCheckCentres); }

}  // namespace startup::selftest
