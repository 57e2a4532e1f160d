/*
 * Writes mask paths as the header and 26-byte records that Photoshop's vector mask block uses. Two
 * fixed records, selectors 6 and 8, come first; each subpath then gives a length record followed
 * by its knots.
 */
#include "psd/vector_mask_writer.hpp"
#include "pictures/psd/big_endian.hpp"

#include <algorithm>
#include <cmath>

namespace psd {

using namespace pictures::psd;

namespace {

constexpr std::size_t kRecord = 26;
constexpr std::size_t kMaxKnots = 65535;

// Fills the record with zeros up to its fixed size; what was written since `start` must not be
// longer, or it would be cut.
void pad_record(Buffer& b, std::size_t start) { b.resize(start + kRecord, 0); }

// The fraction of the side times 2^24, rounded half away from zero and saturated.
std::uint32_t fixed_8_24(double pixels, double side) {
    const double v = std::round(pixels / side * 16777216.0);
    // NaN has to leave before the clamp, which would let it through to an undefined integer
    // conversion.
    if (std::isnan(v)) return 0;
    const double clamped = std::clamp(v, -2147483648.0, 2147483647.0);
    return std::uint32_t(std::int32_t(clamped));
}

}  // namespace

Buffer write_vector_mask(const VectorMaskPaths& paths, std::uint32_t width, std::uint32_t height) {
    // A side of 0 counts as 1, so the fractions never divide by zero.
    const double w = std::max<std::uint32_t>(width, 1), h = std::max<std::uint32_t>(height, 1);
    Buffer b;
    push_u32_be(b, 3);
    push_u32_be(b, (paths.invert ? 1u : 0u) | (paths.not_linked ? 2u : 0u) | (paths.disabled ? 4u : 0u));
    std::size_t start = b.size();
    push_u16(b, 6);
    pad_record(b, start);
    start = b.size();
    push_u16(b, 8);
    push_u16(b, 0);
    pad_record(b, start);
    for (const MaskSubpath& sub : paths.subpaths) {
        std::size_t first = 0;
        // Runs at least once, so a subpath without knots still gets its length record. The count
        // has 16 bits, so 70000 knots are written as runs of 65535 and 4465.
        do {
            const std::size_t count = std::min(kMaxKnots, sub.knots.size() - first);
            start = b.size();
            push_u16(b, sub.closed ? 0 : 3);
            push_u16(b, std::uint16_t(count));
            pad_record(b, start);
            for (std::size_t i = first; i < first + count; ++i) {
                const MaskKnot& k = sub.knots[i];
                push_u16(b, sub.closed ? (k.linked ? 1 : 2) : (k.linked ? 4 : 5));
                for (const auto& [x, y] : {std::pair{k.before_x, k.before_y}, std::pair{k.anchor_x, k.anchor_y},
                                           std::pair{k.after_x, k.after_y}}) {
                    // Vertical goes before horizontal. Three such pairs and the selector make 26
                    // bytes, so knots need no padding.
                    push_u32_be(b, fixed_8_24(y, h));
                    push_u32_be(b, fixed_8_24(x, w));
                }
            }
            first += count;
        } while (first < sub.knots.size());
    }
    return b;
}

}  // namespace psd
