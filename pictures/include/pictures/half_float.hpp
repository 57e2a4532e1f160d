#pragma once
// IEEE 754 binary16 values and their exact conversions to and from single precision.

#include <cstdint>

namespace pictures {

// The bits of one half-precision value.
struct Half {
    std::uint16_t bits = 0;
    bool operator==(const Half&) const = default;
};

// Exact: subnormals, infinities and signs are kept; a NaN keeps its sign and payload and
// is made quiet.
float half_to_float(Half h);

// Rounded to nearest, ties to even; values beyond the half range become infinities, a NaN
// stays a quiet NaN with its sign and the top bits of its payload.
Half float_to_half(float f);

}  // namespace pictures
