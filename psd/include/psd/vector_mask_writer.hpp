#pragma once
// The payload of a layer's vector-mask block: a header, two fill-rule records, then per
// subpath a length record and one knot record per knot, every record 26 bytes, with
// coordinates as 8.24 fixed-point fractions of the document size.

#include <cstdint>
#include <vector>

#include "pictures/psd/descriptor_writer.hpp"

namespace psd {

// Document pixels.
struct MaskKnot {
    double before_x = 0, before_y = 0;
    double anchor_x = 0, anchor_y = 0;
    double after_x = 0, after_y = 0;
    bool linked = false;
};

struct MaskSubpath {
    std::vector<MaskKnot> knots;
    bool closed = false;
};

struct VectorMaskPaths {
    std::vector<MaskSubpath> subpaths;
    bool invert = false;
    bool not_linked = false;
    bool disabled = false;
};

// A width or height of 0 counts as 1. A subpath of more knots than a length record can
// count (65535) is written as several subpaths of at most that many knots, in order.
pictures::psd::Buffer write_vector_mask(const VectorMaskPaths& paths, std::uint32_t width, std::uint32_t height);

}  // namespace psd
