/*
 * Compares the filter weights from SincRows with those of the SincKernel it is built from, tap by
 * tap and within 1e-6. This is done at the usual cutoff and at 0.3 of it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "sinc_kernel.hpp"
#include "sinc_rows.hpp"

namespace {

using namespace media_core::detail;

TEST(SincRows, GiveTheKernelsWeights) {
    for (const double cutoff : {kSincCutoff, kSincCutoff * 0.3}) {
        const SincKernel kernel(cutoff);
        const SincRows rows(kernel);
        // Whole, half and just-below-whole sub-positions, and fractions between them.
        for (const double fraction : {0.0, 0.5, 1.0 / 128, 1.0 - 1e-12, 0.123456789, 0.999, 48000.0 / 48001}) {
            // Adds the fraction to a failure message, which otherwise names just the tap.
            SCOPED_TRACE(fraction);
            std::array<float, kSincTaps> exact, fast;
            kernel.weights(fraction, exact.data());
            rows.weights(fraction, fast.data());
            for (std::size_t k = 0; k < exact.size(); ++k) EXPECT_NEAR(fast[k], exact[k], 1e-6) << "tap " << k;
        }
    }
}

}  // namespace
