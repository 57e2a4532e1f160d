/*
 * Scores a square patch of a grey plane against a template by normalised correlation, and sets
 * single follow settings. The template's mean and norm come from the caller, while the patch's
 * sums are gathered in one pass. A result of -1 also stands for input that cannot be scored.
 */
#include "model/point_follow.hpp"

#include <cmath>

namespace model {

namespace {

constexpr float kFlat = 1e-6f;
constexpr std::int64_t kMaxRadius = 1 << 20;  // keeps (2r + 1)² far inside 64 bits
// A centre this far out puts the whole patch outside any plane: all samples 0, spread 0.
constexpr std::int64_t kMaxCentre = std::int64_t{1} << 62;

}  // namespace

float patch_score(std::span<const float> tmpl, const GreyPlane& plane, std::int64_t cx, std::int64_t cy, std::int64_t r,
                  float mean, float norm) {
    if (r > kMaxRadius || cx > kMaxCentre || cx < -kMaxCentre || cy > kMaxCentre || cy < -kMaxCentre) return -1.0f;
    const std::int64_t side = r < 0 ? 0 : 2 * r + 1;
    const auto n = static_cast<std::int64_t>(tmpl.size());
    // The template is a full square: radius 1 needs 3 * 3 = 9 samples.
    if (r >= 0 && side * side != n) return -1.0f;
    if (plane.width < 0 || plane.height < 0) return -1.0f;
    // Dividing avoids the overflow that width * height could meet.
    if (plane.width > 0 && static_cast<std::int64_t>(plane.samples.size()) / plane.width < plane.height) return -1.0f;

    float s = 0, p = 0, q = 0;
    std::size_t j = 0;
    for (std::int64_t dy = -r; dy <= r; ++dy) {
        const std::int64_t row = cy + dy;
        const bool row_inside = row >= 0 && row < plane.height;
        const float* line = row_inside ? plane.samples.data() + row * plane.width : nullptr;
        for (std::int64_t dx = -r; dx <= r; ++dx, ++j) {
            const std::int64_t col = cx + dx;
            // Samples outside the plane count as 0 but still take their place in the template, so
            // `j` advances for them as well.
            const float v = row_inside && col >= 0 && col < plane.width ? line[col] : 0.0f;
            s += v * tmpl[j];
            p += v;
            q += v * v;
        }
    }

    if (norm < kFlat) return -1.0f;
    const float count = static_cast<float>(n);
    const float m = p / count;
    const float k = count * m;
    // The summed squared deviation from the patch's mean. One sample of 1 among eight zeros gives
    // p = 1, q = 1 and 1 - 1/9 = 8/9.
    float spread = q - m * k;
    if (!(spread >= 0)) spread = 0;  // negative or not a number
    // An even patch has nothing to correlate, and its root would make the division below blow up.
    if (spread < kFlat) return -1.0f;
    return (s - mean * k) / (norm * std::sqrt(spread));
}

void set_follow_x(FollowSettings& settings, double value) { settings.x = value; }
void set_follow_y(FollowSettings& settings, double value) { settings.y = value; }
void set_follow_size(FollowSettings& settings, double value) { settings.size = value; }

}  // namespace model
