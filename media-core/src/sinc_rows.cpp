#include "sinc_rows.hpp"

#include <cmath>
#include <cstddef>

namespace media_core::detail {

namespace {

constexpr auto kTaps = std::size_t(kSincTaps);
constexpr auto kSteps = std::size_t(kSincOversampling);
constexpr std::size_t kRows = kSteps + 1;  // a fraction of 0 lands on the last sub-position
constexpr std::size_t kRowSize = 4 * kTaps;

}  // namespace

SincRows::SincRows(const SincKernel& kernel) : coefficients_(kRows * kRowSize) {
    const std::vector<double>& table = kernel.table();
    for (std::size_t s = 0; s < kRows; ++s) {
        float* row = coefficients_.data() + s * kRowSize;
        for (std::size_t k = 0; k < kTaps; ++k) {
            const std::size_t i = s + 1 + k * kSteps;
            const double p0 = table[i - 1], p1 = table[i], p2 = table[i + 1], p3 = table[i + 2];
            // The Catmull-Rom cubic of the kernel as a + t (b + t (c + t d)).
            row[k] = float(p1);
            row[kTaps + k] = float(0.5 * (p2 - p0));
            row[2 * kTaps + k] = float(0.5 * (2 * p0 - 5 * p1 + 4 * p2 - p3));
            row[3 * kTaps + k] = float(0.5 * (3 * (p1 - p2) + p3 - p0));
        }
    }
}

void SincRows::weights(double fraction, float* out) const {
    // Every tap sits a whole number of sub-position steps from the first one, so all share
    // the first tap's sub-position and offset within it.
    const double first = (1.0 - fraction) * double(kSteps);
    const double step = std::floor(first);
    const auto t = float(first - step);
    const float* a = coefficients_.data() + std::size_t(step) * kRowSize;
    const float* b = a + kTaps;
    const float* c = b + kTaps;
    const float* d = c + kTaps;
    for (std::size_t k = 0; k < kTaps; ++k) out[k] = a[k] + t * (b[k] + t * (c[k] + t * d[k]));
}

}  // namespace media_core::detail
