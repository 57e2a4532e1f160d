#pragma once
// The width factor of a stroke's width profile along a subpath.

#include <vector>

#include "model/vector/paint.hpp"

namespace raster_core {

class WidthFactors {
public:
    // The points whose position and factor are both numbers, in order of position.
    explicit WidthFactors(const model::vector::WidthProfile& profile);

    // The factor at u (0 at the subpath's start, 1 at its end): the first or last
    // factor beyond the ends, linear between points, never below 0.
    double at(double u) const;

private:
    std::vector<std::pair<double, double>> points_;
};

// True when the profile changes nothing: every factor lies within 1e-9 of 1.
bool uniform_profile(const model::vector::WidthProfile& profile);

}  // namespace raster_core
