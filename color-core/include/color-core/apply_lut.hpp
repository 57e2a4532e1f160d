#pragma once
// A colour run through a parsed look-up table. Pure and allocation-free: any number of
// threads may share one table.

#include "color-core/lut.hpp"

namespace color_core {

// Normalises each channel to the table's domain (NaN counts as 0) and clamps it to 0..1,
// then looks it up in the shaper (linear, unclamped output) and in the cube (tetrahedral,
// after the cube range when a shaper came first). With neither table the normalised
// colour comes back.
Rgb apply_lut(const Lut& lut, const Rgb& colour);

// Tetrahedral interpolation of a cube at a point whose channels lie in 0..1.
Rgb sample_cube(const Table3d& cube, const Rgb& point);

}  // namespace color_core
