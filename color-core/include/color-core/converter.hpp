#pragma once
// Conversion through the connection space: device samples to CIE XYZ relative to D50 and
// back, for one profile; black points and the compensation between two profiles.
//
// Device samples are floats in 0 to 1 interleaved per pixel (grey 1, RGB 3, CMYK 4 ink
// amounts), Lab 3 (L 0 to 100, a and b as they are). A converter is used by one thread at
// a time.

#include <array>
#include <memory>
#include <span>

#include "color-core/color_error.hpp"
#include "color-core/profile.hpp"
#include "platform/expected.hpp"

namespace color_core {

using LibraryTransform = std::shared_ptr<void>;

struct Converter {
    ProfileKind kind = ProfileKind::Icc;
    LibraryTransform to_pcs;  // ICC profiles only, when asked for
    LibraryTransform from_pcs;  // likewise
    ColorSpaceKind space = ColorSpaceKind::Rgb;
};

tl::expected<Converter, ColorError> make_converter(const Profile& profile, bool want_to_pcs, bool want_from_pcs);

// Fills `xyz` (three floats a pixel) from device samples. For ICC profiles both slices must
// hold the same number of pixels (else `ProfileUnreadable` with the library's range error);
// the built-in kinds convert the shorter and leave the rest.
tl::expected<void, ColorError> converter_to_pcs(const Converter& converter, std::span<const float> device,
                                                std::span<float> xyz);

// Fills device samples from XYZ. For ICC profiles the XYZ values are first clamped to
// 0..1 in place, then the slices are checked as above.
tl::expected<void, ColorError> converter_from_pcs(const Converter& converter, std::span<float> xyz,
                                                  std::span<float> device);

// Y of the darkest colour the profile reproduces (at least 0); computed once per profile.
tl::expected<float, ColorError> profile_black_point(const Profile& profile);

// Scale (X, Y, Z) then offset (X, Y, Z) that map the source's black onto the
// destination's and keep the white; the identity is (1, 1, 1, 0, 0, 0).
using BlackPointCompensation = std::array<float, 6>;
inline constexpr BlackPointCompensation kNoCompensation{1, 1, 1, 0, 0, 0};

tl::expected<BlackPointCompensation, ColorError> black_point_compensation(const Profile& source,
                                                                          const Profile& destination);

}  // namespace color_core
