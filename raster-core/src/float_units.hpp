#pragma once
// What the blurs' lanes are held in: one float, or four in an SSE vector (whose + - *
// are the vector instructions). Both do the same float operations per lane.

#include <emmintrin.h>

#include <cstddef>

namespace raster_core {

struct OneFloat {
    using T = float;
    static constexpr std::size_t kFloats = 1;
    static T load(const float* p) { return *p; }
    static void store(float* p, T v) { *p = v; }
    static T splat(float f) { return f; }
};

struct FourFloats {
    using T = __m128;
    static constexpr std::size_t kFloats = 4;
    [[gnu::always_inline]] static T load(const float* p) { return _mm_loadu_ps(p); }
    [[gnu::always_inline]] static void store(float* p, T v) { _mm_storeu_ps(p, v); }
    [[gnu::always_inline]] static T splat(float f) { return _mm_set1_ps(f); }
};

}  // namespace raster_core
