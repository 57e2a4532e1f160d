#pragma once
// Sample buffers of large pictures kept for the next picture of the same size, so that a
// walk drawing frame after frame finds its memory mapped and faulted in instead of
// zero-filling fresh pages on the walking thread. The pool keeps a few buffers within a
// byte bound, dropping the oldest first; it may be used from any thread.

#include <cstddef>

#include "compositor/shared_image.hpp"

namespace compositor {

// A width × height picture of `channels` whose samples hold whatever they held before:
// the caller writes every one. A recycled buffer of that sample count when the pool has
// one, else a fresh picture of zeros. A size whose sample count does not fit in memory
// fails as an allocation does.
FloatImage unfilled_image(std::size_t width, std::size_t height, std::size_t channels);

// Keeps the picture's samples for unfilled_image when they are large enough to be worth
// it and no larger than their count; frees them otherwise.
void recycle(FloatImage picture) noexcept;

}  // namespace compositor
