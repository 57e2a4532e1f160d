#pragma once
// Turns the polygon contours of a boolean result back into curves: every edge is matched
// to the flattening piece of an input segment it lies on, consecutive edges on one
// segment become one run, corners where two curves meet are refined onto their exact
// crossing, and each matched run of a curve is written as the cubic of its parameter
// range.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry/segment.hpp"
#include "polygon_shapes.hpp"
#include "raster-core/path_cleanup.hpp"

namespace raster_core {

// One chord of a segment's flattening, from a (parameter t0) to b (parameter t1).
struct Piece {
    platform::geometry::Point a, b;
    double t0 = 0, t1 = 0;
    std::uint32_t segment = 0;
};

class CurveRecovery {
public:
    // `eps` is the matching distance, `tol` the flattening tolerance.
    CurveRecovery(std::vector<platform::geometry::Segment> segments, const std::vector<Piece>& pieces, double eps,
                  double tol);
    ~CurveRecovery();

    // Appends the closed outline of one contour (at least 2 points).
    void append_outline(const Ring& contour, Path& out) const;

private:
    struct Index;
    struct Edge;
    struct Run;

    Edge match(platform::geometry::Point p, platform::geometry::Point q) const;
    void refine_corner(Run& run, Run& next) const;

    std::vector<platform::geometry::Segment> segments_;
    std::vector<Piece> pieces_;
    std::unique_ptr<Index> index_;
    double eps_, tol_;
};

}  // namespace raster_core
