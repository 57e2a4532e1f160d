#pragma once
// The natural cubic spline through a curve's points, in double precision. Points are
// taken in increasing x (a stable sort puts them so) and points that are not finite are
// left out; values are clamped to 0..1.

#include <span>
#include <vector>

#include "raster-core/adjustment.hpp"

namespace raster_core {

class CurveSpline {
public:
    explicit CurveSpline(std::span<const adjust::CurvePoint> points);
    double value(double x) const;

private:
    std::vector<double> xs_, ys_, second_;
};

}  // namespace raster_core
