#pragma once
// The sinc table laid out for weights made afresh for every output frame: per sub-position
// the cubic coefficients of all 256 taps in contiguous rows, so one fraction's weights are
// a single pass of float multiply-adds instead of a search and a double cubic per tap.

#include <vector>

#include "sinc_kernel.hpp"

namespace media_core::detail {

class SincRows {
public:
    explicit SincRows(const SincKernel& kernel);

    // The weights `SincKernel::weights` gives for `fraction`, to float precision.
    void weights(double fraction, float* out) const;

private:
    std::vector<float> coefficients_;  // per sub-position: rows of the 256 taps' 4 coefficients
};

}  // namespace media_core::detail
