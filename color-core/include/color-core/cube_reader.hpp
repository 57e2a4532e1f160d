#pragma once
// Reading the cube text format of 1D and 3D colour look-up tables.

#include <cstdint>
#include <string_view>

#include "color-core/color_error.hpp"
#include "color-core/lut.hpp"
#include "platform/expected.hpp"

namespace color_core {

// The longest cube text read (96 MiB); longer ones are refused before decoding.
inline constexpr std::uint64_t kCubeByteLimit = 100663296;

// Parses a whole cube text (a leading byte order mark is skipped but counts in the id).
// Fails with `LutTooLarge` or with `LutUnreadable` and one of `lut_reason`.
tl::expected<LutData, ColorError> read_cube_lut(std::string_view text);

}  // namespace color_core
