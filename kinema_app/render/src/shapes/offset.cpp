/*
 * Grows or shrinks each pending path by stroking its outline and combining the stroke with the
 * original. Results go back to the same index through replace_path, so fills and strokes made
 * earlier in the list show the changed outline too.
 */
#include <algorithm>
#include <cmath>

#include "model/vector/paint.hpp"
#include "platform/geometry/stroke.hpp"
#include "raster-core/path_boolean.hpp"
#include "raster-core/path_cleanup.hpp"
#include "sampled.hpp"
#include "shapes/modifiers.hpp"

namespace render {
namespace {

// The flattening tolerance: a ten-thousandth of the path's extent within 0.0001..0.05,
// no coarser than a twentieth of the offset.
double offset_tolerance(const Path& path, double amount) {
    const std::optional<Rect> box = shape_path_bounds(path);
    const double extent = box ? std::max(box->width(), box->height()) : NAN;
    // A path without finite bounds or without extent falls back to 0.01. An extent of 200 gives
    // 0.02, and an amount of 0.1 then lowers that to 0.005.
    const double base = std::isfinite(extent) && extent > 0 ? clamp_to(extent * 0.0001, 0.0001, 0.05) : 0.01;
    return std::max(std::min(base, 0.05 * std::abs(amount)), 0.0001);
}

}  // namespace

void apply_offset(ShapeEval& eval, const ShapeGroupResult& level, const model::shape::Offset& offset) {
    const double amount = sample_clamped(offset.amount, eval.time, 0, -10000, 10000);
    if (std::abs(amount) < 1e-9 || level.paths.empty()) return;
    for (const std::size_t i : level.paths) {
        std::optional<Path> checked = raster_core::sanitize_path(eval.paths[i]);
        if (!checked) {
            // Emptying the path rather than removing it keeps the other indices, and the paints
            // that hold them, valid.
            replace_path(eval, i, Path{});
            continue;
        }
        model::vector::Stroke stroke;
        // The stroke straddles the outline, so half of its width lies on each side. An amount of
        // -5 makes a stroke 10 wide, whose inner 5 is cut away by the subtraction.
        stroke.width = 2 * std::abs(amount);
        stroke.cap = model::vector::LineCap::Butt;
        stroke.join = static_cast<model::vector::LineJoin>(offset.join);
        stroke.miter_limit = clamp_to(finite_or(offset.miter_limit, 4), 1, 100);
        Path outline = platform::geometry::stroke_outline(*checked, raster_core::stroke_settings(stroke),
                                                          offset_tolerance(*checked, amount));
        const raster_core::PathCombineMode mode =
            amount > 0 ? raster_core::PathCombineMode::Union : raster_core::PathCombineMode::SubtractFromFirst;
        // The original must come first because SubtractFromFirst takes the stroke away from it. It
        // is moved only here, after the outline and tolerance have been computed from it.
        auto combined = raster_core::combine_paths(mode, {{std::move(*checked)}, {std::move(outline)}});
        // A path too finely curved to combine keeps its shape rather than vanishing.
        if (combined) replace_path(eval, i, std::move(*combined));
    }
}

}  // namespace render
