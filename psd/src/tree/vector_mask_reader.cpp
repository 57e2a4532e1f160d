/*
 * Reads a layer's vector mask in two passes: the fixed-size records are gathered into subpaths of
 * knots, which then become move, curve and close commands. Records with other selectors are passed
 * over, and a tail shorter than one record is ignored.
 */
#include "tree/vector_mask_reader.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

constexpr std::uint64_t kRecord = 26;
constexpr std::size_t kMaxKnots = 100000;

using platform::geometry::Point;

struct Knot {
    Point before, anchor, after;
};

struct Subpath {
    std::vector<Knot> knots;
    bool closed = false;
};

}  // namespace

std::optional<raster_core::LayerVectorMask> read_vector_mask(const std::vector<TaggedBlock>& blocks,
                                                             std::uint32_t width, std::uint32_t height) {
    const TaggedBlock* block = find_block(blocks, fourcc("vmsk"));
    if (!block) block = find_block(blocks, fourcc("vsms"));
    // Eight bytes cover the two words read next, so both can be dereferenced.
    if (!block || block->data.size() < 8) return std::nullopt;
    ByteCursor c(block->data);
    (void)c.u32();
    const std::uint32_t flags = *c.u32();

    std::vector<Subpath> subpaths;
    std::size_t knots = 0;
    while (c.remaining() >= kRecord) {
        ByteCursor record(*c.slice(kRecord));
        const std::uint16_t selector = *record.u16();
        if (selector == 0 || selector == 3) {
            // Selector 0 starts a closed subpath, 3 an open one; the knot records that follow
            // decide its length.
            subpaths.push_back({{}, selector == 0});
        } else if (selector == 1 || selector == 2 || selector == 4 || selector == 5) {
            if (++knots > kMaxKnots) return std::nullopt;
            std::array<Point, 3> points;
            for (Point& p : points) {
                // Fixed point with 24 fraction bits, vertical first: 8388608 is 0.5, or pixel 100
                // on a side of 200.
                const double vertical = double(*record.i32()) / 16777216.0;
                const double horizontal = double(*record.i32()) / 16777216.0;
                p = {horizontal * width, vertical * height};
            }
            // A knot before the first subpath record is dropped, though it counts towards the
            // limit.
            if (!subpaths.empty()) subpaths.back().knots.push_back({points[0], points[1], points[2]});
        }
    }

    raster_core::LayerVectorMask mask;
    mask.enabled = (flags & 4) == 0;
    mask.inverted = (flags & 1) != 0;
    namespace g = platform::geometry;
    for (const Subpath& s : subpaths) {
        if (s.knots.empty()) continue;
        mask.path.push_back(g::MoveTo{s.knots[0].anchor});
        for (std::size_t k = 1; k < s.knots.size(); ++k) {
            mask.path.push_back(g::CurveTo{s.knots[k - 1].after, s.knots[k].before, s.knots[k].anchor});
        }
        if (s.closed && s.knots.size() >= 2) {
            // Closing needs a curve from the last knot back to the first; a single knot leaves
            // just a move.
            mask.path.push_back(g::CurveTo{s.knots.back().after, s.knots[0].before, s.knots[0].anchor});
            mask.path.push_back(g::ClosePath{});
        }
    }
    return mask;
}

}  // namespace psd
