#include "sinc_kernel.hpp"

#include <cmath>
#include <numbers>

namespace media_core::detail {

namespace {

constexpr int kHalf = kSincTaps / 2;
constexpr int kSpan = kSincTaps * kSincOversampling;  // table positions from -128 to 128 taps

double blackman_harris(double t) {  // t in 0..1 across the window
    const double a = 2.0 * std::numbers::pi * t;
    return 0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a);
}

}  // namespace

SincKernel::SincKernel(double cutoff) : table_(std::size_t(kSpan) + 4, 0.0) {
    for (int i = 0; i <= kSpan; ++i) {
        const double d = double(i) / kSincOversampling - kHalf;  // offset in input frames
        const double x = cutoff * d * std::numbers::pi;
        const double sinc = x == 0.0 ? 1.0 : std::sin(x) / x;
        const double w = blackman_harris(double(i) / kSpan);
        table_[std::size_t(i) + 1] = cutoff * sinc * w * w;
    }
}

void SincKernel::weights(double fraction, float* out) const {
    // Tap k (0-based) sits at offset (k - 127) - fraction from the output position.
    for (int k = 0; k < kSincTaps; ++k) {
        const double pos = (double(k - kHalf + 1) - fraction + kHalf) * kSincOversampling;
        const double base = std::floor(pos);
        const double t = pos - base;
        const std::size_t i = std::size_t(base) + 1;
        const double p0 = table_[i - 1], p1 = table_[i], p2 = table_[i + 1], p3 = table_[i + 2];
        // Catmull-Rom through the four nearest sub-positions.
        const double v = p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
        out[k] = float(v);
    }
}

}  // namespace media_core::detail
