#pragma once
// The enter easing of transient surfaces (toasts, tour cards): the cubic Bézier curve from
// (0, 0) to (1, 1) with control points (0.2, 0) and (0, 1), a quick start that settles softly.

namespace ui {

// Eased progress for a linear progress `x`, clamped to [0, 1] first. The curve parameter is
// found by 24 bisection steps on X(t); the result is Y at the final interval's midpoint.
// Allocation-free; NaN counts as 0.
float enter_easing(float x);

}  // namespace ui
