#pragma once
// The edges of a vector mask's path, flattened once and shared by the copies of the mask,
// so that a mask drawn rectangle by rectangle (tile by tile) is flattened only once.

#include <cstddef>
#include <memory>
#include <vector>

#include "model/vector/geometry.hpp"

namespace raster_core {

// One non-horizontal piece of the flattened path, upper end first.
struct MaskEdge {
    double x_top, y_top, x_bottom, y_bottom;
    int direction;  // +1 where the path runs down the picture
};

// The path the edges were made from, and its edges in order of their upper ends.
struct MaskEdges {
    std::vector<model::vector::PathElement> path;
    std::vector<MaskEdge> edges;
};

// Flattens `path` within 0.02 pixels and closes every polyline; edges with an end that is
// not finite, and horizontal ones, are left out.
MaskEdges make_mask_edges(std::vector<model::vector::PathElement> path);

// The most edges an outline keeps between calls; a path with more is flattened again for
// every call, so that no mask holds large outlines outside any memory budget.
inline constexpr std::size_t kMaxKeptMaskEdges = std::size_t(1) << 16;

// Copies share what was prepared; safe to use from many threads at once.
class MaskOutline {
public:
    MaskOutline();

    // The edges of `path`: those prepared before when `path` is the same, bit for bit, as
    // theirs, else new ones, which are then kept in their place when they are no more than
    // kMaxKeptMaskEdges.
    std::shared_ptr<const MaskEdges> edges(const std::vector<model::vector::PathElement>& path) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace raster_core
