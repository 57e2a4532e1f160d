/*
 * Allocates sample vectors of four kinds under a byte limit and widens stored samples to float.
 * Both public allocators go through `allocate`, which checks the sizes before asking for memory
 * and turns a refusal into an error; they differ only in whether the samples exist as zeros or
 * room is merely reserved. Reading scales integers by their largest value, and half floats use the
 * processor's own conversion where a check at start-up finds it.
 */
#include "pictures/sample_buffer.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/huge_pages.hpp"
#include "platform/refused_allocation.hpp"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace pictures {

namespace {

enum class Fill : bool { Reserved, Zeros };

template <class T>
SampleBuffer made(std::uint64_t count, Fill fill) {
    // The huge-page advice comes between reserving and zeroing, because writing the zeros is what
    // first touches the memory. With `Fill::Reserved` the vector comes back with size 0 and only
    // its capacity set.
    std::vector<T> samples;
    samples.reserve(static_cast<std::size_t>(count));
    platform::advise_huge_pages(samples.data(), samples.capacity() * sizeof(T));
    if (fill == Fill::Zeros) samples.resize(static_cast<std::size_t>(count));
    return SampleBuffer{std::move(samples)};
}

tl::expected<SampleBuffer, PictureError> allocate(SampleKind kind, std::uint64_t count, std::uint64_t max_bytes,
                                                  Fill fill) {
    const PictureError refused{PictureError::TooLarge{too_large::kMemory}};
    const std::uint64_t size = bytes_per_sample(kind);
    // Dividing the limit avoids a product that could itself wrap: with 2-byte samples, a count
    // above 2^63 - 1 is refused here, before `count * size` is worked out.
    const bool overflows = count > std::numeric_limits<std::uint64_t>::max() / size;
    if (overflows || count * size > max_bytes || count > std::numeric_limits<std::size_t>::max() / size) {
        return tl::make_unexpected(refused);
    }
    auto buffer = platform::unless_refused(
        [&]() -> std::optional<SampleBuffer> {
            switch (kind) {
                case SampleKind::U8: return made<std::uint8_t>(count, fill);
                case SampleKind::U16: return made<std::uint16_t>(count, fill);
                case SampleKind::F16: return made<Half>(count, fill);
                case SampleKind::F32: return made<float>(count, fill);
            }
            // Reached only by a kind outside the four cases, which becomes the Unsupported error
            // below.
            return std::nullopt;
        },
        refused);
    // There are two layers to unwrap: the outer one fails when memory was refused, the inner one
    // is empty for an unknown kind.
    if (!buffer) return tl::make_unexpected(buffer.error());
    if (!*buffer) return tl::make_unexpected(PictureError{PictureError::Unsupported{}});
    return std::move(**buffer);
}

#if defined(__x86_64__)
// The processor's half-to-single instruction, eight samples at a time; exact like the
// software widening (NaNs made quiet with their payload).
__attribute__((target("avx,f16c"))) void widen_halves_f16c(const Half* in, float* out, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm256_storeu_ps(out + i, _mm256_cvtph_ps(h));
    }
    // Takes what is left after the groups of eight: for 19 samples, two groups cover 16 and this
    // loop does 3.
    for (; i < n; ++i) out[i] = half_to_float(in[i]);
}

// The conversion instruction, and the operating system saving the wide registers it uses.
bool has_f16c() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return false;
    // The OSXSAVE bit has to be tested before `xgetbv`, which is an illegal instruction when the
    // system has not turned it on.
    if ((ecx & bit_F16C) == 0 || (ecx & bit_AVX) == 0 || (ecx & bit_OSXSAVE) == 0) return false;
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    // Bits 1 and 2 stand for the SSE and AVX register state; both must be saved by the system,
    // hence the comparison with 6 and not a test for non-zero.
    return (low & 6u) == 6u;
}

const bool kHasF16c = has_f16c();
#endif

void widen_halves(const Half* in, float* out, std::size_t n) {
#if defined(__x86_64__)
    // The wide version is compiled for AVX and F16C whatever the build's own target, so it may be
    // called only behind this check.
    if (kHasF16c) return widen_halves_f16c(in, out, n);
#endif
    for (std::size_t i = 0; i < n; ++i) out[i] = half_to_float(in[i]);
}

}  // namespace

tl::expected<SampleBuffer, PictureError> alloc_sample_buffer(SampleKind kind, std::uint64_t count,
                                                             std::uint64_t max_bytes) {
    return allocate(kind, count, max_bytes, Fill::Zeros);
}

tl::expected<SampleBuffer, PictureError> reserve_sample_buffer(SampleKind kind, std::uint64_t count,
                                                               std::uint64_t max_bytes) {
    return allocate(kind, count, max_bytes, Fill::Reserved);
}

void read_samples_f32(const SampleBuffer& buffer, std::uint64_t start, std::span<float> out) {
    std::visit(
        [&](const auto& samples) {
            if (start >= samples.size()) return;
            // Near the end only part of `out` is written: 10 samples read from 8 into a span of 4
            // fill two values and leave the others as they were. A start past the end writes
            // nothing.
            const std::size_t n = std::min<std::uint64_t>(out.size(), samples.size() - start);
            const auto* in = samples.data() + start;
            using T = std::decay_t<decltype(*in)>;
            if constexpr (std::is_same_v<T, Half>) {
                widen_halves(in, out.data(), n);
            } else {
                for (std::size_t i = 0; i < n; ++i) {
                    if constexpr (std::is_same_v<T, std::uint8_t>) {
                        out[i] = static_cast<float>(in[i]) * 0.003921569f;
                    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
                        out[i] = static_cast<float>(in[i]) * 1.5259022e-5f;
                    } else {
                        // Floats pass through unscaled and unclamped, so values outside 0 to 1
                        // survive.
                        out[i] = in[i];
                    }
                }
            }
        },
        buffer.samples);
}

}  // namespace pictures
