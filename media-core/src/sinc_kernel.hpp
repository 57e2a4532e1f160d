#pragma once
// The windowed-sinc table both converters read: 256 taps, 128 sub-positions per tap, a
// squared Blackman-Harris window, cubic interpolation between sub-positions.

#include <cstddef>
#include <vector>

namespace media_core::detail {

inline constexpr int kSincTaps = 256;
inline constexpr int kSincOversampling = 128;
inline constexpr double kSincCutoff = 0.9470547;

class SincKernel {
public:
    // `cutoff` as a fraction of the lower rate's Nyquist frequency, already scaled.
    explicit SincKernel(double cutoff);

    // The 256 weights for input frames floor(x) - 127 .. floor(x) + 128, with `fraction`
    // the part of x after its floor (0 ≤ fraction < 1).
    void weights(double fraction, float* out) const;

    // One entry per sub-position from -128 to 128 taps, padded by one at each end.
    const std::vector<double>& table() const { return table_; }

private:
    std::vector<double> table_;
};

}  // namespace media_core::detail
