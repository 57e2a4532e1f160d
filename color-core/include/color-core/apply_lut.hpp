#pragma once
// A colour run through a parsed look-up table. Pure and allocation-free: any number of
// threads may share one table.

#include <optional>

#include "color-core/lut.hpp"

namespace color_core {

// A table that `well_shaped` has accepted, checked once so that pixels need not be; it
// refers to the table, which outlives it.
class CheckedLut {
public:
    static std::optional<CheckedLut> check(const Lut& lut);

    // Normalises each channel to the table's domain (NaN counts as 0) and clamps it to
    // 0..1, then looks it up in the shaper (linear, unclamped output) and in the cube
    // (tetrahedral, after the cube range when a shaper came first). With neither table the
    // normalised colour comes back.
    Rgb apply(const Rgb& colour) const;

private:
    explicit CheckedLut(const Lut& lut) : lut_(&lut) {}
    const Lut* lut_;
};

// `CheckedLut::apply` for one colour; a table that is not well shaped gives the colour
// back unchanged. Loops over many pixels check the table once with `CheckedLut` instead.
Rgb apply_lut(const Lut& lut, const Rgb& colour);

// Tetrahedral interpolation of a cube at a point whose channels lie in 0..1; the point
// itself when the cube is not well shaped.
Rgb sample_cube(const Table3d& cube, const Rgb& point);

// Whether every table present has at least two entries a side and exactly as many
// entries as its size names.
bool well_shaped(const Lut& lut);

}  // namespace color_core
