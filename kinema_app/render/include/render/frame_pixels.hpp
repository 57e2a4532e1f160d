#pragma once
// Pictures made during evaluation, named by a digest of their contents so that render
// caches keyed by it never mix two different pictures.

#include <optional>

#include "compositor/evaluated_frame.hpp"

namespace render {

using compositor::Pixels;
using pictures::FloatImage;

// Largest side of any picture.
inline constexpr std::size_t kMaxPictureSide = 16384;

// The picture with the BLAKE3 digest of its size and samples; none for a picture without
// pixels, with a side above the limit, or with fewer samples than its size needs.
std::optional<Pixels> pixels_from_buffer(FloatImage buffer);

}  // namespace render
